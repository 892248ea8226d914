/*
 * Draws the 20 by 20 icon of each kind of load. LoadIcon passes DrawIcon to SketchArtwork, and
 * DrawIcon picks the strokes by kind, mostly a column as a vertical member with the load beside
 * it.
 */
#include "colapp/dialogs/loads/LoadArtwork.h"
#include "colapp/dialogs/pictures/Sketch.h"

namespace colapp {
namespace {

constexpr QSize kIconSize(20, 20);
constexpr double kHead = 5;
constexpr double kLeft = 3.5;
constexpr double kMiddle = 10;
constexpr double kRight = 16.5;

// Ends at 19, one unit above the lower edge; a larger top shortens the column to make room for a
// load above it.
void Column(Sketch& sketch, double x, double top = 1) { sketch.Member({x, top}, {x, 19}); }

void DrawIcon(Sketch& sketch, LoadKind kind) {
    using enum LoadKind;
    switch (kind) {
        case Eigengewicht:
            sketch.Concrete(QRectF(5, 1.5, 10, 17));
            return sketch.Force({kMiddle, 5}, {kMiddle, 16}, kHead);
        // The column starts at 12 because the arrow above it ends at 11.
        case VertikalLast: Column(sketch, kMiddle, 12); return sketch.Force({kMiddle, 1}, {kMiddle, 11}, kHead + 1);
        case HorizontalLast: Column(sketch, kLeft); return sketch.Force({6, 6}, {19, 6}, kHead + 1);
        case EinzelMoment: Column(sketch, kLeft); return sketch.Moment({6, 10}, {19, 10}, kHead);
        case LinienLast_X:
            Column(sketch, kLeft);
            for (double y : {4, 10, 16}) sketch.Force({6, y}, {18, y}, kHead);
            return;
        case LinienLast_Y:
            // The column stands on the right since these arrows run to the lower left, the
            // direction in which y comes towards the viewer.
            Column(sketch, kRight);
            for (double y : {1, 7, 13}) sketch.Force({14, y}, {3, y + 6}, kHead);
            return;
        case LinienLast_Z:
            Column(sketch, 6);
            for (double y : {1, 11}) sketch.Force({13, y}, {13, y + 8}, kHead);
            return;
        case Temperature:
            sketch.Painter().fillRect(QRectF(3, 2, 7, 16), QColor(0x7f, 0xb2, 0xf0));
            sketch.Painter().fillRect(QRectF(10, 2, 7, 16), Sketch::kLoadColour);
            return sketch.Painter().drawRect(QRectF(3, 2, 14, 16));
        case Zwangsverformung_X:
            sketch.Support(SupportSymbol::Pinned, {7, 9}, SupportSide::Below, 0.33);
            return sketch.Force({7, 5}, {19, 5}, kHead);
        case Zwangsverformung_Y:
            sketch.Support(SupportSymbol::Pinned, {13, 10}, SupportSide::Below, 0.33);
            return sketch.Force({13, 2}, {1, 9}, kHead);
        case Schiefstellung: sketch.LoadArea(QList<QPointF>{{6, 1.5}, {16, 1.5}, {6, 19}}); return Column(sketch, 5);
        case Vorverformung:
            // The area comes before the column, so that the column's line lies over its straight
            // edge.
            sketch.LoadArea(QList<QPointF>{{6, 1}, {12, 4}, {14.5, 8}, {14.5, 12}, {12, 16}, {6, 19}});
            return Column(sketch, 5);
        case EndeMomente:
            Column(sketch, kLeft);
            sketch.Moment({6, 4}, {19, 4}, kHead);
            // Drawn from right to left, against the moment at the head, as end moments of the same
            // sign have opposing vectors.
            return sketch.Moment({19, 16}, {6, 16}, kHead);
    }
}

}  // namespace

appframe::Artwork LoadIcon(LoadKind kind) {
    return SketchArtwork(kIconSize, [kind](Sketch& sketch) { DrawIcon(sketch, kind); });
}

}  // namespace colapp
