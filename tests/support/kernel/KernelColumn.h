// Fills the kernel's block by hand, without the column model.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "colsolver/incl/ColumnKernelBlock.h"

namespace testsupport {

struct CatalogPolygon {
    struct Bar {
        float x = 0;
        float y = 0;
        float share = 1;
    };

    std::vector<std::array<float, 2>> corners;  // without the closing one
    std::vector<Bar> bars;
};

// A rectangle with a corner at the origin and 3 × 3 bars at 0.05 from its faces.
CatalogPolygon RectanglePolygon(float width, float depth);
// A web of 0.3 × 0.4 below a flange of 0.7 × 0.2, with two bars at the bottom and two at the top.
CatalogPolygon TeePolygon();
// An angle with equal legs and a bar in each outer corner.
CatalogPolygon AnglePolygon(float leg, float thickness);

// The bytes of a catalogue whose records are numbered from 1.
std::string CatalogBytes(const std::vector<CatalogPolygon>& polygons);
// Writes the catalogue into the current directory.
void WriteCatalog(std::string_view bytes);

// C30/37 and S500 with the usual partial factors, ratios of 0 to 8 %, edge distances of 0.05, bending in the X plane.
// Each Segment takes the section added last and is one reinforcement group. Nodes count from 1.
class KernelColumn {
public:
    KernelColumn();

    KernelColumn& GivenValues(float area = 0.16f, float inertia = 0.002f, float extent = 0.4f);
    KernelColumn& Rectangle(float width, float depth, int barsX = 3, int barsY = 3);
    KernelColumn& Circle(float radius, float innerRadius = 0);
    KernelColumn& Polygon(int catalogNumber = 1);
    KernelColumn& Segment(float length, int divisions);

    // The same support in both planes.
    KernelColumn& Support(int node, float translation, float rotation);
    KernelColumn& Cantilever();
    KernelColumn& PinnedEnds();
    KernelColumn& FixedEnds();

    KernelColumn& Load(std::string_view code, int first, int last, float value1, float value2, float creepFactor = 0);
    KernelColumn& HeadLoad(std::string_view code, float value1, float value2, float creepFactor = 0);
    KernelColumn& Plane(char plane);
    KernelColumn& Imperfection(float amplitude);

    ColumnKernelBlock block{};

private:
    int AddSection(char kind, std::array<float, 4> dimensions);
};

}  // namespace testsupport
