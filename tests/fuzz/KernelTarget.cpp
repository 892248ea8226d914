// The kernel on the blocks that colapp fills for the example columns, so that the fuzzer starts deep inside a run.
//
// The input's first byte chooses one of those blocks. Then come changes, each two bytes of an offset (little-endian),
// a control byte and data: the low four bits of the control give the number of data bytes less one, its high bit
// writes them in place of the block's bytes instead of laying them over by exclusive or. The offset counts the
// block's input fields, everything before the results and then the method flag, and wraps around. An input of a
// whole block's size is taken as a block as it stands, with no catalogue.

#include <cstring>

#include "appframe/core/Files.h"
#include "tests/fuzz/Faults.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/printed/ExampleColumns.h"
#include "tests/support/printed/PrintedColumn.h"

using namespace testsupport;

namespace fuzz {
namespace {

constexpr std::size_t kInputFields = offsetof(ColumnKernelBlock, pointCode);
constexpr std::size_t kFlagOffset = offsetof(ColumnKernelBlock, methodFlag);
constexpr std::size_t kChangeable = kInputFields + sizeof(ColumnKernelBlock::methodFlag);

std::size_t BlockOffset(std::size_t changeable) {
    return changeable < kInputFields ? changeable : kFlagOffset + (changeable - kInputFields);
}

// Every call of each example's calculation, in order.
const std::vector<KernelCall>& ExampleCalls() {
    static const std::vector<KernelCall> calls = [] {
        Workplace();
        KernelCalls collected;
        for (const ExampleColumn& example : kExampleColumns) {
            PrintedColumn column(PlainMeasurer::Instance());
            example.enter(column.document);
            column.FollowInput();
            column.Calculate();
        }
        return std::move(collected.calls);
    }();
    return calls;
}

void PutCatalogue(const std::vector<std::uint8_t>& catalogue) {
    std::error_code ignored;
    std::filesystem::remove(colsolver::kPolygonCatalogName, ignored);
    if (!catalogue.empty()) appframe::SaveFileSafely(colsolver::kPolygonCatalogName, catalogue);
}

}  // namespace

void KernelBlock(Input input) {
    const std::vector<KernelCall>& calls = ExampleCalls();
    if (input.empty() || calls.empty()) return;
    if (input.size() == sizeof(ColumnKernelBlock)) {
        PutCatalogue({});
        ColumnKernelBlock block;
        std::memcpy(&block, input.data(), sizeof block);
        RunKernel(block);
        return;
    }
    const KernelCall& base = calls[input[0] % calls.size()];
    ColumnKernelBlock block = base.block;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&block);
    for (std::size_t at = 1; at + 3 <= input.size();) {
        const std::size_t offset = (input[at] | input[at + 1] << 8) % kChangeable;
        const std::uint8_t control = input[at + 2];
        at += 3;
        const std::size_t length = std::min<std::size_t>((control & 0x0F) + 1, input.size() - at);
        for (std::size_t k = 0; k < length; ++k) {
            std::uint8_t& byte = bytes[BlockOffset((offset + k) % kChangeable)];
            byte = (control & 0x80) ? input[at + k] : byte ^ input[at + k];
        }
        at += length;
    }
    PutCatalogue(base.catalogue);
    RunKernel(block);
}

std::size_t ExampleKernelCallCount() { return ExampleCalls().size(); }

}  // namespace fuzz
