// The composers of the sections that show the input. Each adds nothing while its input step is still open.
#pragma once

#include "colapp/document/Composition.h"

namespace colapp {

void ComposeMaterials(const Composition& section);
void ComposeOptions(const Composition& section);
void ComposeCrossSectionTables(const Composition& section);
void ComposeCrossSectionDrawings(const Composition& section);
void ComposeSegmentTable(const Composition& section);
void ComposeElevation(const Composition& section);
void ComposeSupportTables(const Composition& section);
void ComposeSystemSketch(const Composition& section);
void ComposeLoadTables(const Composition& section);
void ComposeLoadPictures(const Composition& section);

// The model column's cross-section, or those that the segments have.
std::vector<const ZPLRQuerschnitt*> PrintedCrossSections(const ZPLRDoc& document);

}  // namespace colapp
