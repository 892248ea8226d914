/*
 * Turns each entry of the list into a typed constant, dropping its wording.
 */
#pragma once

#include "resources/chain/TextId.h"

namespace colapp::text {

#define TEXT_ENTRY(name, number, wording) inline constexpr appframe::TextId name{number};
#include "resources/colinput/Calculation.inc"
#undef TEXT_ENTRY

}  // namespace colapp::text
