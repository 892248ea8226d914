#pragma once

#include <QIcon>
#include <QToolButton>
#include <functional>

#include "appframe/ui/dialogs/Wording.h"

namespace appframe {

// Vector art in design units, y downwards. At its natural size a unit is a logical pixel.
struct Artwork {
    QSize size;
    std::function<void(QPainter&)> draw;

    // Draws it centred and as large as fits, with smooth edges; the pen starts in the given colour.
    void Paint(QPainter& painter, const QRect& area, const QColor& ink) const;
    // An icon that is sharp at any size and scaling.
    QIcon ToIcon() const;
};

// Shows a picture at its natural size.
class ZBitmap : public QWidget {
    Q_OBJECT

public:
    explicit ZBitmap(Artwork picture = {}, QWidget* parent = nullptr);

    void SetPicture(Artwork picture);

    QSize sizeHint() const override { return picture_.size; }
    QSize minimumSizeHint() const override { return picture_.size; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Artwork picture_;
};

// A button that shows a picture, and beside it its label if it has one.
class ZBitmapButton : public QToolButton {
    Q_OBJECT

public:
    ZBitmapButton(const QString& name, const Artwork& picture, const Wording& help, const Wording& label = {});

    void SetPicture(const Artwork& picture);
};

enum class ButtonSymbol { Add, Edit, Rename, Copy, Delete, Save, Folder, InsertRow, AppendRow, DeleteRow };

// The pictures that buttons of many dialogs share.
Artwork SymbolArtwork(ButtonSymbol symbol);

}  // namespace appframe
