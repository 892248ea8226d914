/*
 * Runs the kernel and checks what it leaves behind, for the fuzz targets and the test alike. A
 * call of entry1 is diverted by the linker to the wrapper at the end, which passes the block to
 * RunKernel; that runs the real kernel on a guarded copy and checks the guards, the return value
 * and the results. Every broken rule, in a block or in printed texts, ends in Report, which never
 * returns: it throws or aborts by a process-wide switch.
 */
#include "tests/fuzz/Faults.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "appframe/core/Files.h"
#include "appframe/core/Format.h"
#include "appframe/core/Texts.h"
#include "tests/support/Folders.h"
#include "tests/support/page/ReadBack.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer by __has_feature, GCC by __SANITIZE_ADDRESS__. The #if is nested
// because a preprocessor without __has_feature could not parse the call.
#define FUZZ_WITH_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FUZZ_WITH_ASAN 1
#endif
#ifdef FUZZ_WITH_ASAN
#include <sanitizer/asan_interface.h>
#endif

// The linker binds this name to the kernel's own entry1. Calling entry1 from here would come back
// to the wrapper and recurse.
extern "C" int __real_entry1(ColumnKernelBlock* block);

namespace fuzz {
namespace {

using appframe::Format;
using colsolver::kMaxResults;

bool throwing = false;
// Not owned; null while nothing collects. There is one slot, so only one collector may live at a
// time.
KernelCalls* collecting = nullptr;

// The block between two guards of a fixed pattern. The guards' sizes keep the block on an 8-byte boundary, the
// granularity of AddressSanitizer's poisoning.
struct GuardedBlock {
    static constexpr std::size_t kGuardSize = 64;
    static constexpr std::uint8_t kPattern = 0xA5;

    alignas(8) std::uint8_t before[kGuardSize];
    ColumnKernelBlock block;
    std::uint8_t after[kGuardSize];

    // The pattern goes in before the poisoning, as a memset on poisoned bytes would itself be
    // reported. The pattern also shows writes by code built without the sanitizer.
    void Arm() {
        std::memset(before, kPattern, sizeof before);
        std::memset(after, kPattern, sizeof after);
#ifdef FUZZ_WITH_ASAN
        ASAN_POISON_MEMORY_REGION(before, sizeof before);
        ASAN_POISON_MEMORY_REGION(after, sizeof after);
#endif
    }

    // Unpoisons first, because the comparison reads the guards.
    bool Disarm() {
#ifdef FUZZ_WITH_ASAN
        ASAN_UNPOISON_MEMORY_REGION(before, sizeof before);
        ASAN_UNPOISON_MEMORY_REGION(after, sizeof after);
#endif
        const auto intact = [](const std::uint8_t* guard) {
            return std::all_of(guard, guard + kGuardSize, [](std::uint8_t byte) { return byte == kPattern; });
        };
        return intact(before) && intact(after);
    }
};
static_assert(sizeof(ColumnKernelBlock) % 8 == 0 && offsetof(GuardedBlock, block) % 8 == 0);

// The tables that a run writes are those of colsolver::WrittenResultTables.
void CheckResults(const ColumnKernelBlock& block) {
    if (block.errorCode != 0) return;
    const bool modelColumn = block.methodFlag == 1;
    const int count = block.resultCount;
    // An odd count passes only with methodFlag 1: 7 is a fault otherwise. As Report does not
    // return, the tables below are formed only with a count in range.
    if (count < 2 || count > kMaxResults || (!modelColumn && count % 2 != 0)) {
        Report(Format("entry1 gives error 0 with resultCount %d", count));
    }
    for (const colsolver::ResultTable& table : colsolver::WrittenResultTables(block)) {
        for (std::size_t i = 0; i < table.written.size(); ++i) {
            if (!std::isfinite(table.written[i])) {
                Report(
                    Format("entry1 gives error 0 with %s[%d] = %g", table.name, static_cast<int>(i), table.written[i]));
            }
        }
    }
}

std::vector<std::uint8_t> CatalogueNow() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(colsolver::kPolygonCatalogName, error)) return {};
    return appframe::ReadWholeFile(colsolver::kPolygonCatalogName);
}

// The length of the sequence that the byte begins, 0 for one that begins none.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;  // a continuation byte, or the start of an overlong pair
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return lead < 0xF5 ? 4 : 0;
}

bool IsUtf8(std::string_view text) {
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // below which a sequence is overlong
    constexpr std::uint32_t kLastCode = 0x10FFFF;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // Tested before the loop below reads the continuation bytes, so a sequence cut off at the
        // end is refused.
        if (length == 0 || i + length > text.size()) return false;
        // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC
        // gives 2, then 0x82, then 0x20AC.
        std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code < 0xE000;
        if (code < kLeast[length] || code > kLastCode || isSurrogate) return false;
        i += length;
    }
    return true;
}

}  // namespace

void Report(const std::string& fault) {
    if (throwing) throw Fault(fault);
    std::cerr << "Fault: " << fault << std::endl;
    std::abort();
}

void ReportFaultsByThrowing() { throwing = true; }

const std::filesystem::path& Workplace() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const testsupport::TemporaryWorkingFolder folder = [] {
        for (const char* texts : {"colprint", "colinput", "heatprint", "heatinput"}) {
            appframe::LoadResourceLibrary(texts);
        }
        return testsupport::TemporaryWorkingFolder();
    }();
    return folder.Path();
}

void RunKernel(ColumnKernelBlock& block) {
    static GuardedBlock guarded;
    // Recorded before the run, so that a call that ends in a fault is kept too, with the block and
    // catalogue as the kernel met them.
    if (collecting) collecting->calls.push_back({block, CatalogueNow()});
    guarded.block = block;
    guarded.Arm();
    const int returned = __real_entry1(&guarded.block);
    // Disarming precedes any report: if Report throws, the static guards are already unpoisoned
    // for the next Arm.
    if (!guarded.Disarm()) Report("entry1 writes beside its block");
    if (returned != 1) Report(Format("entry1 returns %d", returned));
    block = guarded.block;
    CheckResults(block);
}

KernelCalls::KernelCalls() { collecting = this; }

KernelCalls::~KernelCalls() { collecting = nullptr; }

void CheckCharacters(std::span<const std::string> texts) {
    for (const std::string& text : texts) {
        if (!IsUtf8(text)) Report("a printed text is not UTF-8: " + text);
    }
}

void CheckNumbers(std::span<const std::string> texts, Input input) {
    using testsupport::ShowsNoNumber;
    // An input that itself holds such a text may put it on the page, so its pages are not judged.
    if (ShowsNoNumber({reinterpret_cast<const char*>(input.data()), input.size()})) return;
    for (const std::string& text : texts) {
        if (ShowsNoNumber(text)) Report("a page shows no number: " + text);
    }
}

void Run(std::string_view target, Input input) {
    const auto found = std::ranges::find(kTargets, target, &Target::name);
    if (found == std::end(kTargets)) {
        std::cerr << "No fuzz target " << target << std::endl;
        std::abort();
    }
    found->run(input);
}

}  // namespace fuzz

// The programs and the test of this folder are linked with --wrap=entry1, so colapp's calls come here too.
extern "C" int __wrap_entry1(ColumnKernelBlock* block) {
    // Returns only if the kernel gave 1, hence the constant below.
    fuzz::RunKernel(*block);
    return 1;
}
