#pragma once

#include <functional>

#include "appframe/page/ZTableArea.h"
#include "appframe/page/ZViewBase.h"
#include "tests/support/page/PlainMeasurer.h"

namespace testsupport {

// A printed document whose sections are composed by functions.
class SampleDocument {
public:
    using Composer = std::function<void(appframe::ZViewBase& view, int section)>;

    // The position "Pos. 7 Hallenstütze" of the program "Probe 1.0".
    explicit SampleDocument(const appframe::TextMeasurer& measurer = PlainMeasurer::Instance());

    // Appends a graphics section at 1 : 100 under this headline.
    appframe::ZSectionDefGraphics2D& Add(std::string headline, Composer composer);
    // The same, with one table that the function fills.
    void AddTable(std::string headline, std::function<void(appframe::ZTableArea& table)> fill);
    // A table of five forces under a spanned head. Row 2i - 1 starts with "P<i>", and row 2i holds the origins "<i>/-".
    void AddForceTable(int rows);
    // A drawing of every kind of element, and its caption.
    void AddEveryElement();

    // Refreshes the sections.
    const appframe::DocumentLayout& Layout();

    appframe::ZDocument document;
    appframe::ZViewBase view;
};

}  // namespace testsupport
