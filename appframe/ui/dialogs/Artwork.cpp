/*
 * Fits vector pictures into a rectangle and offers them as icons, widgets and buttons. All of
 * these end in Artwork::Paint: the icon engine calls it for the size Qt asks for, and ZBitmap for
 * its own area. The engine and the widget each hold a copy of the picture, so the caller's may go
 * away.
 */
#include "appframe/ui/dialogs/Artwork.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include "appframe/ui/dialogs/Fields.h"

namespace appframe {
namespace {

constexpr double kDisabledOpacity = 0.35;
constexpr int kLetterHeight = 12;

class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(Artwork picture) : picture_(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(kDisabledOpacity);
        // The palette is read at each painting, so the ink follows a change of the application's
        // colours.
        const QPalette palette = QApplication::palette();
        // Its colours would be lost on those of the selection.
        if (mode == QIcon::Selected) painter->fillRect(area, palette.base());
        picture_.Paint(*painter, area, palette.color(QPalette::WindowText));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        return image;
    }

    QIconEngine* clone() const override { return new ArtworkIconEngine(picture_); }

private:
    Artwork picture_;
};

}  // namespace

void Artwork::Paint(QPainter& painter, const QRect& area, const QColor& ink) const {
    if (!draw || size.isEmpty()) return;
    // The smaller ratio keeps the whole picture inside: 20 by 20 units in an area of 40 by 30 give
    // min(2, 1.5) = 1.5. The factor 1.0 avoids a division of integers, which would make 16 / 20
    // zero.
    const double scale = std::min(1.0 * area.width() / size.width(), 1.0 * area.height() / size.height());
    QFont font = painter.font();
    font.setPixelSize(kLetterHeight);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter applies these steps to a point in reverse: the middle of the picture moves to
    // the origin, is scaled there, and then lands on the middle of the area. Another order would
    // shift the picture off centre.
    painter.translate(QRectF(area).center());
    painter.scale(scale, scale);
    painter.translate(-size.width() / 2.0, -size.height() / 2.0);
    painter.setPen(ink);
    painter.setFont(font);
    draw(painter);
    painter.restore();
}

QIcon Artwork::ToIcon() const { return QIcon(new ArtworkIconEngine(*this)); }

ZBitmap::ZBitmap(Artwork picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void ZBitmap::SetPicture(Artwork picture) {
    picture_ = std::move(picture);
    updateGeometry();
    update();
}

void ZBitmap::paintEvent(QPaintEvent*) {
    // The picture shrinks in a widget that is too small, but does not grow in a larger one.
    QRect area({}, picture_.size.boundedTo(size()));
    area.moveCenter(rect().center());
    QPainter painter(this);
    picture_.Paint(painter, area, palette().color(QPalette::WindowText));
}

ZBitmapButton::ZBitmapButton(const QString& name, const Artwork& picture, const Wording& help, const Wording& label) {
    setObjectName(name);
    setText(label);
    SetPicture(picture);
    SetHelp(*this, help);
    if (label.isEmpty()) {
        // Without a label a screen reader would have no text to announce, so the help stands in.
        setAccessibleName(help);
    } else {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }
}

void ZBitmapButton::SetPicture(const Artwork& picture) {
    setIcon(picture.ToIcon());
    setIconSize(picture.size);
}

}  // namespace appframe
