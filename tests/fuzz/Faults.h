// What the fuzz targets count as a fault, and the checks that they share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/fuzz/Targets.h"

namespace fuzz {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reports a fault that the input has found: in a fuzz program on standard error and by abort(), so that libFuzzer
// keeps the input; after ReportFaultsByThrowing as a thrown Fault, so that a test names the input and goes on.
[[noreturn]] void Report(const std::string& fault);
void ReportFaultsByThrowing();

// The current directory of the process from the first call on: an empty temporary folder. Also loads the texts.
const std::filesystem::path& Workplace();

// Runs the kernel on a copy of the block that lies between two guards, and copies the copy back. A fault: a write
// into a guard, a return value other than 1, and error 0 with a result that is not finite or a result count that the
// block cannot hold. Every call of entry1 in a program linked with --wrap=entry1 comes here.
void RunKernel(ColumnKernelBlock& block);

// A block as colapp handed it to the kernel, and the catalogue in the current directory at that moment.
struct KernelCall {
    ColumnKernelBlock block;
    std::vector<std::uint8_t> catalogue;  // empty when there was none
};

// Collects the kernel calls made while it lives.
class KernelCalls {
public:
    KernelCalls();
    ~KernelCalls();
    KernelCalls(const KernelCalls&) = delete;
    KernelCalls& operator=(const KernelCalls&) = delete;

    std::vector<KernelCall> calls;
};

// A printed text that is not UTF-8 is a fault.
void CheckCharacters(std::span<const std::string> texts);
// So is one that shows no number (testsupport::ShowsNoNumber). Names and notes are printed as they were entered, so an
// input that holds such a word itself is not checked for it.
void CheckNumbers(std::span<const std::string> texts, Input input);

}  // namespace fuzz
