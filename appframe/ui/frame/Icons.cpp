/*
 * Draws the icons of the commands from vector figures on a common grid. CommandIcon fetches the
 * figures for a command from FiguresOf, and Make paints them through an Artwork into a QIcon. The
 * small builders such as Line, Shape and Disc turn grid coordinates into painter paths with their
 * colours. Figures are painted in list order, so a later one covers an earlier one, and the order
 * within each list matters. A command without a drawing gets a null icon.
 */
#include "appframe/ui/frame/Icons.h"

#include <QPainter>

#include "appframe/ui/dialogs/Artwork.h"

namespace appframe {
namespace icon {
namespace {

// Coordinates run from 0 to 24, with y pointing down. Many edges lie on halves because a stroke is
// centred on its path: one of width 1 along x = 5.5 fills exactly the column from 5 to 6.
constexpr QSize kGrid(24, 24);

Figure Sheet() { return Shape({{5.5, 2.5}, {14.5, 2.5}, {19.5, 7.5}, {19.5, 21.5}, {5.5, 21.5}}, kPaper); }
Figure Lens() { return Disc({10, 10}, 7, kPaper); }
Figure LensHandle() { return Line({{15.5, 15.5}, {21, 21}}, kInk, 2.5); }
// For arrows and signs that must stand out; the line stays open and is not closed to a shape.
Figure Bold(const QPolygonF& points, QColor colour = kBlue) { return Line(points, colour, 2); }

Figures FiguresOf(CommandId id) {
    switch (id) {
        // The extra line is the folded corner; it starts and ends where the sheet's slanted edge
        // does, at (14.5, 2.5) and (19.5, 7.5).
        case command::FileNew: return {Sheet(), Line({{14.5, 2.5}, {14.5, 7.5}, {19.5, 7.5}})};
        case command::FileOpen:
            // The darker back of the folder comes first, so that the open front lies over it.
            return {
                Shape({{2.5, 4.5}, {9, 4.5}, {11, 7.5}, {19.5, 7.5}, {19.5, 19.5}, {2.5, 19.5}}, kYellow.darker(115)),
                Shape({{6, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}}, kYellow)};
        case command::FileSave:
            return {Shape({{3.5, 3.5}, {18, 3.5}, {20.5, 6}, {20.5, 20.5}, {3.5, 20.5}}, kBlue),
                    Box({7.5, 3.5, 8, 5}, kGrey), Box({6.5, 12.5, 11, 8}, kPaper)};
        case command::Print:
            // The body covers the lower edge of the upper sheet, and the printed sheet then covers
            // part of the body.
            return {Box({6.5, 2.5, 11, 6}, kPaper), Box({2.5, 8.5, 19, 9}, kGrey), Box({6.5, 14.5, 11, 7}, kPaper),
                    Disc({18.5, 11.5}, 1, kGreen, kNone)};
        case command::PrintToPdf:
            // The band starts left of the sheet and lies across it. The lettering is centred on
            // the band: 2 + 17 / 2 = 10.5 and 11 + 8 / 2 = 15.
            return {Sheet(), Box({2, 11, 17, 8}, kRed, kNone), Lettering("PDF", {10.5, 15}, 5, kPaper)};
        case command::Preview:
            return {Sheet(), Disc({12, 12}, 4.5, kPaper, kBlue), Line({{15.5, 15.5}, {21, 21}}, kBlue, 2.5)};
        case command::EditCut:
            return {Line({{7, 3}, {15, 16}}, kInk, 1.6), Line({{17, 3}, {9, 16}}, kInk, 1.6),
                    Disc({7, 18.5}, 3, kNone, kBlue), Disc({17, 18.5}, 3, kNone, kBlue)};
        case command::EditCopy: return {Box({3.5, 2.5, 11, 14}, kPaper), Box({9.5, 7.5, 11, 14}, kPaper)};
        case command::EditPaste:
            return {Box({3.5, 4.5, 13, 16}, kYellow), Box({7.5, 2.5, 5, 4}, kGrey), Box({10.5, 10.5, 10, 11}, kPaper)};
        case command::ShowAssistant:
            return {Box({2.5, 3.5, 19, 17}, kPaper), Line({{5, 8}, {6.5, 9.5}, {9, 6.5}}, kGreen, 1.5),
                    Line({{11.5, 8.5}, {18.5, 8.5}}), Line({{5, 15}, {6.5, 16.5}, {9, 13.5}}, kGreen, 1.5),
                    Line({{11.5, 15.5}, {18.5, 15.5}})};
        // Paging arrows point up and down. The first and last page add a bar on the side that the
        // arrow points to.
        case command::FirstPage: return {Bold({{6, 6}, {18, 6}}), Bold({{6, 17}, {12, 11}, {18, 17}})};
        case command::PreviousPage: return {Bold({{6, 15}, {12, 9}, {18, 15}})};
        case command::NextPage: return {Bold({{6, 9}, {12, 15}, {18, 9}})};
        case command::LastPage: return {Bold({{6, 18}, {18, 18}}), Bold({{6, 7}, {12, 13}, {18, 7}})};
        case command::ChooseSections:
            return {Sheet(), Box({8, 8, 9, 3}, kBlue, kNone), Box({8, 12, 9, 3}, kGrey, kNone),
                    Box({8, 16, 9, 3}, kBlue, kNone)};
        // The handle is painted before the lens, so the lens hides its rounded inner end. The
        // signs cross at (10, 10), the centre of the lens.
        case command::ZoomIn: return {LensHandle(), Lens(), Bold({{7, 10}, {13, 10}}), Bold({{10, 7}, {10, 13}})};
        case command::ZoomOut: return {LensHandle(), Lens(), Bold({{7, 10}, {13, 10}})};
        case command::FullView:
            return {Box({7.5, 7.5, 9, 9}, kPaper), Bold({{3, 8}, {3, 3}, {8, 3}}), Bold({{16, 3}, {21, 3}, {21, 8}}),
                    Bold({{21, 16}, {21, 21}, {16, 21}}), Bold({{8, 21}, {3, 21}, {3, 16}})};
        case command::ScaleSettings:
            // The marks hang from the ruler's upper edge, 4 units apart, with lengths alternating
            // between 3.5 and 5.
            return {Box({1.5, 8.5, 21, 8}, kYellow), Line({{5.5, 8.5}, {5.5, 12}}), Line({{9.5, 8.5}, {9.5, 13.5}}),
                    Line({{13.5, 8.5}, {13.5, 12}}), Line({{17.5, 8.5}, {17.5, 13.5}})};
        case command::ValueScaleSettings:
            return {Shape({{5.5, 3}, {9, 3}, {19, 20}, {5.5, 20}}, kGrey, kBlue),
                    Line({{5.5, 2}, {5.5, 22}}, kInk, 1.5)};
        case command::TakeToDocument:
            // The arrow starts outside the sheet, at x = 2, and ends within it at 14, so it has to
            // be painted after the sheet.
            return {Sheet(), Bold({{2, 13}, {14, 13}}, kGreen), Bold({{10, 9}, {14, 13}, {10, 17}}, kGreen)};
        case command::ContextHelp:
            return {Shape({{3, 3}, {3, 17}, {6.5, 14}, {9, 20}, {11, 19}, {8.5, 13.5}, {13, 13}}, kPaper),
                    Lettering("?", {17.5, 9.5}, 12, kBlue)};
        default: return {};
    }
}

}  // namespace

Figure Line(const QPolygonF& points, QColor colour, double width) {
    Figure figure{.stroke = colour, .strokeWidth = width};
    figure.path.addPolygon(points);
    return figure;
}

Figure Shape(const QPolygonF& corners, QColor fill, QColor stroke) {
    Figure figure{.fill = fill, .stroke = stroke};
    figure.path.addPolygon(corners);
    // Adding a polygon leaves the path open; without closing it, the edge from the last corner to
    // the first would get no stroke, such as the left edge of Sheet.
    figure.path.closeSubpath();
    return figure;
}

Figure Box(const QRectF& box, QColor fill, QColor stroke) { return Shape(QPolygonF(box), fill, stroke); }

Figure Disc(QPointF centre, double radius, QColor fill, QColor stroke) {
    Figure figure{.fill = fill, .stroke = stroke};
    figure.path.addEllipse(centre, radius, radius);
    return figure;
}

// Scales the outlines by their real extent and not by font size, so height is that of the visible
// letters: an outline 48 high, asked for at 12, is scaled by 0.25. Text without an outline keeps
// the factor 1, which avoids dividing by zero.
Figure Lettering(const QString& text, QPointF centre, double height, QColor colour) {
    QPainterPath letters;
    letters.addText(0, 0, QFont("Liberation Sans", 64, QFont::Bold), text);
    const QRectF box = letters.boundingRect();
    const double factor = box.isEmpty() ? 1 : height / box.height();
    QTransform placement;
    // The steps take effect on a point from last to first: the middle of the letters moves to the
    // origin, is scaled there, and then goes to the wanted centre.
    placement.translate(centre.x(), centre.y()).scale(factor, factor).translate(-box.center().x(), -box.center().y());
    return {placement.map(letters), colour, kNone};
}

QIcon Make(const Figures& figures) {
    if (figures.empty()) return {};
    // The figures are captured by value, so the drawing function does not depend on the caller's
    // list.
    const auto draw = [figures](QPainter& painter) {
        for (const Figure& figure : figures) {
            // Round caps reach beyond the end points by half the width: a line of width 2 from x =
            // 6 to 18 covers 5 to 19. Drawings near the edge of the grid need that much room.
            painter.setPen(QPen(figure.stroke, figure.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(figure.fill);
            painter.drawPath(figure.path);
        }
    };
    return Artwork{kGrid, draw}.ToIcon();
}

}  // namespace icon

QIcon CommandIcon(CommandId id) { return icon::Make(icon::FiguresOf(id)); }

}  // namespace appframe
