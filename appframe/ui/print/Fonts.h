#pragma once

#include <QFont>

#include "appframe/page/Style.h"

namespace appframe {

// Text is measured and drawn at this one pixel size and then scaled, so that no device rounds its widths.
constexpr int kReferenceEm = 1024;

// The font's face and style at the reference size, without stretch and underline.
QFont ReferenceFont(const Font& font);

}  // namespace appframe
