// What the result tables have in common.
#pragma once

#include <string>

#include "appframe/page/ZTableArea.h"
#include "colapp/model/ZPLRDoc.h"

namespace colapp {

// In the place of a value that was never computed.
inline constexpr char kNoValue[] = "---";

// The results of one method; null for the other method, and when they have no points.
const ZPLR_Ergebnisse* GeneralResults(const ZPLRDoc& document);
const ZPLR_ModelErgebnisse* ModelResults(const ZPLRDoc& document);

// The run that gave a value: "3/2", "3/-" for a combination of one variant, "-/-" for none.
std::string OriginText(int combination, int variant);

// The place of a result point, in the first columns of this row: segment and "2/oben", or the distance from the head.
void WritePoint(appframe::ZTableArea& table, int row, const ZPLR_Ergebnisse& results, int point);
void WritePoint(appframe::ZTableArea& table, int row, const ZPLR_ModelErgebnisse& results, int point);

}  // namespace colapp
