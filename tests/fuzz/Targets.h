// The fuzz targets. Each takes any bytes, uses them as the programs would use a file of that kind, and ends quietly
// unless it meets a fault: then it reports the fault (Faults.h). Whatever a reader refuses as damaged is no fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

// A ".stu" document: loaded, its input followed, calculated with the selection it holds and laid out into pages.
void ColumnFile(Input input);
// A ".300" report, read into a document that shows the empty forms, and the forms composed.
void ReportFile(Input input);
// A section library file: each section that passes the input check is calculated as a cantilever.
void SectionLibrary(Input input);
// A polygon catalogue "PLRDAT.POL", read by the kernel for cantilevers of the polygons numbered 1 to 3.
void PolygonCatalogue(Input input);
// A project index "projekt.ini": its positions, and each of them written back with its note cleared.
void ProjectIndex(Input input);
// The kernel on a block as colapp fills it for an example column, with the input laid over it (KernelTarget.cpp).
void KernelBlock(Input input);
// The number of blocks that the kernel target can start from.
std::size_t ExampleKernelCallCount();

struct Target {
    std::string_view name;  // of the program fuzz_<name> and of the folder of its regressions
    void (*run)(Input);
};

inline constexpr Target kTargets[] = {{"stu", ColumnFile},         {"report", ReportFile},
                                      {"library", SectionLibrary}, {"catalogue", PolygonCatalogue},
                                      {"index", ProjectIndex},     {"kernel", KernelBlock}};

// Runs the target of that name.
void Run(std::string_view target, Input input);

}  // namespace fuzz
