#pragma once

namespace colapp {

// A segment of the column as a diagram needs it. It has one result point more than it has divisions.
struct DiagramSegment {
    double length = 0;  // [m]
    int divisions = 1;

    bool operator==(const DiagramSegment&) const = default;
};

}  // namespace colapp
