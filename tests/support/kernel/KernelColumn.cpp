/*
 * Builds the input block of the column solver and the polygon catalogue that it reads. The chained
 * methods append to arrays in the block and raise its counters, so their order matters: a section
 * comes before the segments that use it, and the segments before the supports at the last node.
 * Sections, segments and nodes are numbered from 1, while the arrays start at 0. Node 1 is the
 * head.
 */
#include "tests/support/kernel/KernelColumn.h"

#include <fstream>

namespace testsupport {
namespace {

using colsolver::kFreeSupport;
using colsolver::kRigidSupport;

constexpr float kEdgeDistance = 0.05f;

template <class T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Writes the number and both counts as 16-bit integers, then all x of the corners, all y, and the
// bars field by field. Corners and bars are padded to their maximum, so each record has the same
// length. The counts are written before the padding and tell how many entries are real.
void AppendRecord(std::string& bytes, int number, const CatalogPolygon& polygon) {
    auto corners = polygon.corners;
    // The outline is stored closed, so the four corners of a rectangle count as 5. There must be
    // at least one corner.
    corners.push_back(corners.front());
    auto bars = polygon.bars;
    Append(bytes, static_cast<std::int16_t>(number));
    Append(bytes, static_cast<std::int16_t>(corners.size()));
    Append(bytes, static_cast<std::int16_t>(bars.size()));
    corners.resize(colsolver::kMaxOutlinePoints);
    bars.resize(colsolver::kMaxBars);
    for (int coordinate : {0, 1}) {
        for (const auto& corner : corners) Append(bytes, corner[coordinate]);
    }
    for (auto field : {&CatalogPolygon::Bar::x, &CatalogPolygon::Bar::y, &CatalogPolygon::Bar::share}) {
        for (const auto& bar : bars) Append(bytes, bar.*field);
    }
}

}  // namespace

CatalogPolygon RectanglePolygon(float width, float depth) {
    CatalogPolygon polygon{{{0, 0}, {width, 0}, {width, depth}, {0, depth}}};
    for (float x : {kEdgeDistance, width / 2, width - kEdgeDistance}) {
        for (float y : {kEdgeDistance, depth / 2, depth - kEdgeDistance}) {
            // A grid of three by three without its centre leaves 8 bars. The exact comparison
            // works because x and y come from the same expressions.
            if (x != width / 2 || y != depth / 2) polygon.bars.push_back({x, y});
        }
    }
    return polygon;
}

CatalogPolygon TeePolygon() {
    return {{{0.2f, 0}, {0.5f, 0}, {0.5f, 0.4f}, {0.7f, 0.4f}, {0.7f, 0.6f}, {0, 0.6f}, {0, 0.4f}, {0.2f, 0.4f}},
            {{0.25f, 0.05f}, {0.45f, 0.05f}, {0.05f, 0.55f}, {0.65f, 0.55f}}};
}

// With a leg of 0.6 and a thickness of 0.2 the bars lie at 0.05, 0.15 and 0.55: one at the outer
// corner and two at the end of each leg.
CatalogPolygon AnglePolygon(float leg, float thickness) {
    const float near = kEdgeDistance;
    const float inner = thickness - kEdgeDistance;
    const float far = leg - kEdgeDistance;
    return {{{0, 0}, {leg, 0}, {leg, thickness}, {thickness, thickness}, {thickness, leg}, {0, leg}},
            {{near, near}, {far, near}, {far, inner}, {inner, far}, {near, far}}};
}

std::string CatalogBytes(const std::vector<CatalogPolygon>& polygons) {
    std::string bytes;
    Append(bytes, static_cast<std::int16_t>(polygons.size()));
    int number = 0;
    // Polygons are numbered from 1 in the order given; Polygon() refers to them by that number.
    for (const CatalogPolygon& polygon : polygons) AppendRecord(bytes, ++number, polygon);
    return bytes + std::string(80, '\0');
}

// The temporary stream closes at the end of the statement, so the file is complete when the
// function returns.
void WriteCatalog(std::string_view bytes) { std::ofstream(colsolver::kPolygonCatalogName, std::ios::binary) << bytes; }

KernelColumn::KernelColumn() {
    block.fck = 30;
    block.gammaC = block.gammaCStiff = 1.5f;
    block.epsCu = 3.5f;
    block.epsC1 = 2.2f;
    block.fctm = 2.9f;
    block.Ecm = 32000;
    block.fyk = 500;
    block.gammaS = 1.15f;
    block.Es = 200000;
    block.epsSteelFirstOrder = block.epsSteelSecondOrder = 10;
    block.bendingPlane = 'X';
}

int KernelColumn::AddSection(char kind, std::array<float, 4> dimensions) {
    // Returns the index from 0; the raised count is then the section's number from 1, which
    // Segment uses.
    const int index = block.sectionCount++;
    block.sectionKind[index] = kind;
    block.sectionDim1[index] = dimensions[0];
    block.sectionDim2[index] = dimensions[1];
    block.sectionDim3[index] = dimensions[2];
    block.sectionDim4[index] = dimensions[3];
    block.maxReinfRatio[index] = 8;
    return index;
}

KernelColumn& KernelColumn::GivenValues(float area, float inertia, float extent) {
    const int index = AddSection('0', {area, 0, inertia, inertia});
    // For this kind both ratio fields carry the extent, replacing the 8 that AddSection has set.
    block.minReinfRatio[index] = block.maxReinfRatio[index] = extent;
    return *this;
}

KernelColumn& KernelColumn::Rectangle(float width, float depth, int barsX, int barsY) {
    // The last two dimensions are the distances between the outer bars: 0.4 wide gives 0.4 − 2 ·
    // 0.05 = 0.3.
    const int index = AddSection('R', {width, depth, width - 2 * kEdgeDistance, depth - 2 * kEdgeDistance});
    block.barsX[index] = static_cast<std::int16_t>(barsX);
    block.barsY[index] = static_cast<std::int16_t>(barsY);
    return *this;
}

KernelColumn& KernelColumn::Circle(float radius, float innerRadius) {
    AddSection('K', {radius, innerRadius, radius - kEdgeDistance, 0});
    return *this;
}

KernelColumn& KernelColumn::Polygon(int catalogNumber) {
    // Adding 10000 and skipping the first digit pads with zeros: 7 becomes 10007 and then "0007".
    // This holds for numbers up to 9999.
    std::to_string(10000 + catalogNumber).copy(block.sectionKey[AddSection('P', {})], 4, 1);
    return *this;
}

KernelColumn& KernelColumn::Segment(float length, int divisions) {
    const int index = block.segmentCount++;
    block.segmentLength[index] = length;
    block.segmentDivisions[index] = static_cast<std::int16_t>(divisions);
    // Takes the section added last, so several segments in a row can share one.
    block.segmentSection[index] = block.sectionCount;
    block.segmentFirstGroup[index] = block.segmentLastGroup[index] = static_cast<std::int16_t>(index + 1);
    return *this;
}

// Gives both directions the same springs. Node 1 has its own fields; the others start at index 0
// with node 2.
KernelColumn& KernelColumn::Support(int node, float translation, float rotation) {
    if (node == 1) {
        block.baseSpring[0] = block.baseSpring[1] = translation;
        block.baseSpring[2] = block.baseSpring[3] = rotation;
    } else {
        block.nodeSpringX[node - 2] = block.nodeSpringY[node - 2] = translation;
        block.nodeSpringRotX[node - 2] = block.nodeSpringRotY[node - 2] = rotation;
    }
    return *this;
}

// Holds the last node, so all segments must be there already: with two of them it is node 3. The
// head stays free.
KernelColumn& KernelColumn::Cantilever() { return Support(block.segmentCount + 1, kRigidSupport, kRigidSupport); }

KernelColumn& KernelColumn::PinnedEnds() {
    return Support(1, kRigidSupport, kFreeSupport).Support(block.segmentCount + 1, kRigidSupport, kFreeSupport);
}

// Cantilever adds the rigid support at the foot to the one at the head.
KernelColumn& KernelColumn::FixedEnds() { return Support(1, kRigidSupport, kRigidSupport).Cantilever(); }

KernelColumn& KernelColumn::Load(std::string_view code, int first, int last, float value1, float value2,
                                 float creepFactor) {
    const int index = block.loadCount++;
    // Copies at most two characters and adds no terminator.
    code.copy(block.loadCode[index], 2);
    block.loadPosA[index] = static_cast<std::int16_t>(first);
    block.loadPosB[index] = static_cast<std::int16_t>(last);
    block.loadValue1[index] = value1;
    block.loadValue2[index] = value2;
    // The values count in full; only the second factor, for creep, is left to the caller.
    block.loadFactor1[index] = 1;
    block.loadFactor2[index] = creepFactor;
    return *this;
}

KernelColumn& KernelColumn::HeadLoad(std::string_view code, float value1, float value2, float creepFactor) {
    return Load(code, 1, 1, value1, value2, creepFactor);
}

KernelColumn& KernelColumn::Plane(char plane) {
    block.bendingPlane = plane;
    return *this;
}

KernelColumn& KernelColumn::Imperfection(float amplitude) {
    block.imperfection = amplitude;
    return *this;
}

}  // namespace testsupport
