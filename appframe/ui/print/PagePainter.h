#pragma once

#include "appframe/page/DocumentLayout.h"

class QPainter;

namespace appframe {

// Paints a page of the printed document, or the single sheet of a secondary view, without the paper itself. The
// painter's coordinates are taken as paper units (0.1 mm) from the page's top left corner, so translate and scale it
// first; its state is left as it was. Marks outside its clip are skipped.
void PaintPage(QPainter& painter, const Page& page);

// Device pixels per paper unit for a page at its true size.
constexpr double PixelsPerPaperUnit(double dotsPerInch) { return dotsPerInch / 254; }

}  // namespace appframe
