#pragma once

#include <string>

#include "appframe/page/Geometry.h"

namespace appframe {

// A4 portrait, in paper units.
constexpr double kPaperWidth = 2100;
constexpr double kPaperHeight = 2970;

// The margins around everything printed, the page head included, in paper units.
struct PageSettings {
    static constexpr double kMinMargin = 50;
    static constexpr double kMinWidth = 1720;  // the widest fixed tables need it
    static constexpr double kMinHeight = 1800;

    double left = 250;
    double top = 130;
    double right = 100;
    double bottom = 150;

    ZDRECT Rect() const { return {left, top, kPaperWidth - right, kPaperHeight - bottom}; }
    // Within the limits above.
    bool IsValid() const {
        return left >= kMinMargin && top >= kMinMargin && right >= kMinMargin && bottom >= kMinMargin &&
               Rect().Width() >= kMinWidth && Rect().Height() >= kMinHeight;
    }

    bool operator==(const PageSettings&) const = default;
};

// What the head of every page names beside the page number.
struct PageHead {
    std::string position;
    std::string program;

    bool operator==(const PageHead&) const = default;
};

}  // namespace appframe
