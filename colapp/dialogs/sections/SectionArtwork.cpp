/*
 * Draws the pictures that stand for the section kinds: small icons, folder icons and a large
 * sketch with named dimensions. The public functions at the end return an Artwork that carries a
 * drawing function, and that function does the painting when it is run. Outline supplies the shape
 * for each of them from a box, so one description of a kind serves all sizes. DrawSketch lays down
 * the concrete first, then the axes, then the bars and dimensions of the kind; these details are
 * placed from kSketchBox, not from the outline.
 */
#include "colapp/dialogs/sections/SectionArtwork.h"

#include <QPainterPath>

#include "colapp/dialogs/pictures/Sketch.h"

namespace colapp {
namespace {

using namespace appframe;

constexpr QSize kIconSize(20, 20);
constexpr QRectF kIconBox(2.5, 2.5, 15, 15);
constexpr QRectF kShapeOnFolder(8, 7, 9, 9);

constexpr QSize kSketchSize(230, 196);
constexpr QRectF kSketchBox(44, 33, 124, 124);
constexpr double kCover = 16;
constexpr double kDimensionOffset = 12;
constexpr double kHoleRatio = 0.45;

// The rectangle is made at the origin with its final size and then centred. In kSketchBox the hole
// is 124 * 0.45 = 55.8 wide. Outline and DimensionHole both use it, so the dimension di fits the
// drawn hole.
QRectF Hole(const QRectF& box) {
    QRectF hole({}, box.size() * kHoleRatio);
    hole.moveCenter(box.center());
    return hole;
}

// Points are shares of the box, measured from its top left corner: in kIconBox, at(0.45, 0.4) is
// (9.25, 8.5). None gives an empty path.
QPainterPath Outline(SectionType type, const QRectF& box) {
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };
    QPainterPath path;
    switch (type) {
        case SectionType::Rechteck: path.addRect(box); break;
        case SectionType::Kreis: path.addEllipse(box); break;
        // Both ellipses belong to one path, whose default odd-even fill rule leaves the inner one
        // open.
        case SectionType::Kreisring:
            path.addEllipse(box);
            path.addEllipse(Hole(box));
            break;
        case SectionType::Polygon:
            // The first point is repeated at the end because addPolygon does not close the outline
            // itself.
            path.addPolygon(QList{at(0, 0), at(0.45, 0), at(0.45, 0.4), at(1, 0.65), at(1, 1), at(0, 1), at(0, 0)});
            break;
        case SectionType::Allgemein:
            path.moveTo(at(0, 0.6));
            path.cubicTo(at(0, 0.3), at(0.05, 0), at(0.3, 0));
            path.cubicTo(at(0.55, 0), at(0.5, 0.22), at(0.75, 0.25));
            path.cubicTo(at(0.92, 0.27), at(1, 0.4), at(1, 0.58));
            path.cubicTo(at(1, 0.85), at(0.75, 1), at(0.45, 1));
            path.cubicTo(at(0.2, 1), at(0, 0.85), at(0, 0.6));
            break;
        case SectionType::None: break;
    }
    return path;
}

// Seen from above, as in the printed drawing.
void DrawAxes(Sketch& sketch) {
    constexpr double kOverhang = 18;
    const QPointF centre = kSketchBox.center();
    sketch.Axis(centre, {kSketchBox.right() + kOverhang, centre.y()}, "x");
    sketch.Axis(centre, {centre.x(), kSketchBox.bottom() + kOverhang}, "y");
}

void DimensionWidth(Sketch& sketch, const char* label) {
    sketch.Dimension(kSketchBox.topLeft(), kSketchBox.topRight(), -kDimensionOffset, label);
}

void DimensionBothSides(Sketch& sketch) {
    DimensionWidth(sketch, "b");
    sketch.Dimension(kSketchBox.topLeft(), kSketchBox.bottomLeft(), kDimensionOffset, "h");
}

// The bars sit on a square 16 inside the concrete, from 60 to 152 across, at 60, 90.7, 121.3 and
// 152. Each step marks all four sides, so the corners are drawn twice and 12 places result.
void DrawRectangleDetails(Sketch& sketch) {
    constexpr int kSpaces = 3;
    const QRectF cage = kSketchBox.adjusted(kCover, kCover, -kCover, -kCover);
    for (int bar = 0; bar <= kSpaces; ++bar) {
        const double x = cage.left() + cage.width() * bar / kSpaces;
        const double y = cage.top() + cage.height() * bar / kSpaces;
        for (QPointF at : {QPointF(x, cage.top()), {x, cage.bottom()}, {cage.left(), y}, {cage.right(), y}}) {
            sketch.Bar(at);
        }
    }
    DimensionBothSides(sketch);
    sketch.Dimension(kSketchBox.bottomLeft(), {cage.left(), kSketchBox.bottom()}, kDimensionOffset, "bBew");
    sketch.Dimension({kSketchBox.right(), cage.bottom()}, kSketchBox.bottomRight(), -kDimensionOffset, "hBew");
}

// Twelve bars stand 30 degrees apart on a circle of radius 62 - 16 = 46. The polar line starts at
// the origin, so its end point is the offset from the centre.
void DrawRingDetails(Sketch& sketch, const char* diameter) {
    constexpr int kBars = 12;
    const QPointF centre = kSketchBox.center();
    const double radius = kSketchBox.width() / 2;
    for (int bar = 0; bar < kBars; ++bar) {
        sketch.Bar(centre + QLineF::fromPolar(radius - kCover, 360.0 * bar / kBars).p2());
    }
    const QPointF left(kSketchBox.left(), centre.y());
    // The measured line runs through the centre, so the radius is added to the offset: 62 + 12 =
    // 74 brings the dimension 12 beyond the circle.
    sketch.Dimension(left, {kSketchBox.right(), centre.y()}, -radius - kDimensionOffset, diameter);
    sketch.Dimension(left, left + QPointF(kCover, 0), radius + kDimensionOffset, "bBew");
}

void DimensionHole(Sketch& sketch) {
    const QRectF hole = Hole(kSketchBox);
    const double x = hole.center().x();
    sketch.Dimension({x, hole.top()}, {x, hole.bottom()}, kSketchBox.width() / 2 + kDimensionOffset, "di");
}

void DrawSketch(Sketch& sketch, SectionType type) {
    sketch.Concrete(Outline(type, kSketchBox));
    DrawAxes(sketch);
    if (type == SectionType::Rechteck) DrawRectangleDetails(sketch);
    if (type == SectionType::Kreis) DrawRingDetails(sketch, "d");
    if (type == SectionType::Kreisring) {
        DrawRingDetails(sketch, "da");
        DimensionHole(sketch);
    }
    if (type == SectionType::Allgemein) {
        DimensionBothSides(sketch);
        sketch.Label(kSketchBox.center() + QPointF(-14, -16), "A, Ix, Iy");
    }
}

}  // namespace

Artwork SectionIcon(SectionType type) {
    return SketchArtwork(kIconSize, [type](Sketch& sketch) { sketch.Concrete(Outline(type, kIconBox)); });
}

Artwork KindFolderIcon(SectionType type) {
    // The folder is painted first, so that the shape lies on top of it; both use the same painter.
    return {kIconSize, [type](QPainter& painter) {
                SymbolArtwork(ButtonSymbol::Folder).draw(painter);
                Sketch sketch(painter);
                sketch.Concrete(Outline(type, kShapeOnFolder));
            }};
}

Artwork SectionSketch(SectionType type) {
    if (type == SectionType::Polygon) return {};
    return SketchArtwork(kSketchSize, [type](Sketch& sketch) { DrawSketch(sketch, type); });
}

}  // namespace colapp
