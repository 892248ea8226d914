/*
 * Declares the numbers of the listed texts as constants, without their wordings.
 */
#pragma once

#include "resources/chain/TextId.h"

namespace warm::text {

#define TEXT_ENTRY(name, number, wording) inline constexpr appframe::TextId name{number};
#include "resources/heatprint/Texts.inc"
#undef TEXT_ENTRY

}  // namespace warm::text
