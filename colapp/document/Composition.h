#pragma once

#include "appframe/page/ZTableArea.h"
#include "appframe/page/ZViewBase.h"
#include "colapp/model/ZPLRDoc.h"

namespace colapp {

// One section while it is being filled. Its headline is already set; its areas print in the order of their making.
class Composition {
public:
    Composition(appframe::ZViewBase& view, const ZPLRDoc& document, int number, const appframe::SectionScales& scales)
        : view_(view), document_(document), number_(number), scales_(scales) {}

    const ZPLRDoc& Document() const { return document_; }
    const appframe::SectionScales& Scales() const { return scales_; }
    // Between the margins [cm].
    double Width() const { return view_.GetPageWidth(); }

    appframe::ZTableArea& NewTable() const { return view_.NewArea<appframe::ZTableArea>(number_); }
    // At the section's length scale.
    appframe::ZElement2DArea& NewDrawing() const {
        auto& area = view_.NewArea<appframe::ZElement2DArea>(number_);
        area.SetScale(scales_.length);
        return area;
    }

private:
    appframe::ZViewBase& view_;
    const ZPLRDoc& document_;
    int number_;
    appframe::SectionScales scales_;
};

// What a click on a symbol hits: the type of its appframe::ZOpraElement.
enum ElementType : int { kSketchElement = 0, kDrawingElement = 1, kLoadPictureElement = 3 };

}  // namespace colapp
