/*
 * Draws the shared button symbols on a field of 20 by 20 units. SymbolArtwork wraps DrawSymbol in
 * an Artwork, whose Paint sets the ink pen and the scaling before the drawing starts. Outlines use
 * that ink, while Strokes puts its own coloured pen in its place.
 */
#include <QPainter>

#include "appframe/ui/dialogs/Artwork.h"

namespace appframe {
namespace {

constexpr QSize kSymbolSize(20, 20);
const QColor kGreen(0x2e, 0x8b, 0x3a);
const QColor kRed(0xc6, 0x28, 0x28);
const QColor kBlue(0x1f, 0x5f, 0xb4);
const QColor kYellow(0xf2, 0xc1, 0x4e);

void Strokes(QPainter& painter, const QColor& colour, const QList<QLineF>& lines) {
    // The pen stays set afterwards, so anything to be outlined in ink has to be drawn before the
    // first call.
    painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines);
}

void Shape(QPainter& painter, const QColor& fill, const QPolygonF& outline) {
    painter.setBrush(fill);
    painter.drawPolygon(outline);
}

// Three table rows, one of them marked, beside a plus or a minus.
void Rows(QPainter& painter, int marked, bool adds) {
    const QColor colour = adds ? kGreen : kRed;
    for (int row = 0; row < 3; ++row) {
        Shape(painter, row == marked ? colour : Qt::white, QRectF(9.5, 2.5 + 5 * row, 9, 5));
    }
    // This is the middle of the marked row: row 1 reaches from 7.5 to 12.5, and y is 5 + 5 * 1 =
    // 10.
    const double y = 5 + 5 * marked;
    Strokes(painter, colour, {{1.5, y, 6.5, y}});
    if (adds) Strokes(painter, colour, {{4, y - 2.5, 4, y + 2.5}});
}

void DrawSymbol(QPainter& painter, ButtonSymbol symbol) {
    switch (symbol) {
        case ButtonSymbol::Add: return Strokes(painter, kGreen, {{4, 10, 16, 10}, {10, 4, 10, 16}});
        case ButtonSymbol::Delete: return Strokes(painter, kRed, {{5, 5, 15, 15}, {5, 15, 15, 5}});
        case ButtonSymbol::Edit:
            Shape(painter, kYellow, QList<QPointF>{{3, 17}, {4, 12.5}, {14, 2.5}, {17.5, 6}, {7.5, 16}});
            // The line joins two corners of the outline and so parts the tip of the pencil from
            // its shaft.
            return painter.drawLine(QLineF(4, 12.5, 7.5, 16));
        case ButtonSymbol::Rename:
            Shape(painter, Qt::white, QRectF(1.5, 5.5, 17, 9));
            painter.fillRect(QRectF(4, 8, 7, 4), kBlue);
            return painter.drawLines(QList<QLineF>{{13.5, 3, 13.5, 17}, {11, 2.5, 16, 2.5}, {11, 17.5, 16, 17.5}});
        case ButtonSymbol::Copy:
            Shape(painter, Qt::white, QRectF(2.5, 2.5, 10, 11));
            // The second sheet is filled, so it hides the corner of the first that lies beneath
            // it; the order of the two matters.
            return Shape(painter, Qt::white, QRectF(7.5, 6.5, 10, 11));
        case ButtonSymbol::Save:
            Shape(painter, kBlue, QList<QPointF>{{2.5, 2.5}, {15, 2.5}, {17.5, 5}, {17.5, 17.5}, {2.5, 17.5}});
            painter.fillRect(QRectF(6, 3, 7, 4), Qt::white);
            return painter.fillRect(QRectF(5, 11, 10, 6), Qt::white);
        case ButtonSymbol::Folder:
            return Shape(painter, kYellow,
                         QList<QPointF>{{1.5, 3.5}, {8, 3.5}, {10, 5.5}, {18.5, 5.5}, {18.5, 16.5}, {1.5, 16.5}});
        case ButtonSymbol::InsertRow: return Rows(painter, 1, true);
        case ButtonSymbol::AppendRow: return Rows(painter, 2, true);
        case ButtonSymbol::DeleteRow: return Rows(painter, 1, false);
    }
}

}  // namespace

Artwork SymbolArtwork(ButtonSymbol symbol) {
    // The symbol is captured by value, since the function is called long after this one has
    // returned.
    return {kSymbolSize, [symbol](QPainter& painter) { DrawSymbol(painter, symbol); }};
}

}  // namespace appframe
