// The fuzz targets on every input that once found a fault, kept in regressions/<target>/ as it was found, and on the
// valid inputs that scripts/fuzz seeds them with. Each must end quietly: with a result or the program's message.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "appframe/core/Files.h"
#include "tests/fuzz/Faults.h"
#include "tests/support/Folders.h"

namespace fuzz {

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;
using testsupport::SourceFolder;

std::vector<fs::path> FilesIn(const fs::path& folder, std::string_view extension = {}) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

struct Seed {
    std::string label;
    std::vector<std::uint8_t> bytes;
};

// As scripts/fuzz lays them into the corpus. The kernel's are the choices of each block that it starts from.
std::vector<Seed> SeedsOf(std::string_view target) {
    const fs::path examples = SourceFolder() / "examples/Beispielprojekt";
    std::vector<fs::path> files;
    if (target == "stu") files = FilesIn(examples, ".stu");
    if (target == "report") files = FilesIn(examples, ".300");
    if (target == "index") files = {examples / "projekt.ini"};
    if (target == "library" || target == "catalogue") files = FilesIn(SourceFolder() / "tests/fuzz/seeds" / target);
    std::vector<Seed> seeds;
    for (const fs::path& file : files) seeds.push_back({file.filename().string(), appframe::ReadWholeFile(file)});
    if (target == "kernel") {
        for (std::size_t index = 0; index < std::min<std::size_t>(ExampleKernelCallCount(), 256); ++index) {
            seeds.push_back({"block " + std::to_string(index), {static_cast<std::uint8_t>(index)}});
        }
    }
    return seeds;
}

void Replay(const Target& target, Input input, const std::string& label) {
    try {
        target.run(input);
    } catch (const Fault& fault) {
        ADD_FAILURE() << label << ": " << fault.what();
    }
}

void Replay(const Target& target, const fs::path& file) {
    Replay(target, appframe::ReadWholeFile(file), fs::relative(file, SourceFolder()).string());
}

class FuzzTarget : public testing::TestWithParam<Target> {
protected:
    void SetUp() override { ReportFaultsByThrowing(); }
};

TEST_P(FuzzTarget, EndsQuietlyOnEveryRegression) {
    const auto files = FilesIn(SourceFolder() / "tests/fuzz/regressions" / GetParam().name);
    if (files.empty()) GTEST_SKIP() << "no regression kept";
    for (const fs::path& file : files) Replay(GetParam(), file);
}

TEST_P(FuzzTarget, EndsQuietlyOnItsSeeds) {
    const auto seeds = SeedsOf(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    for (const Seed& seed : seeds) Replay(GetParam(), seed.bytes, seed.label);
}

INSTANTIATE_TEST_SUITE_P(, FuzzTarget, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& test) { return std::string(test.param.name); });

// Three columns of several combinations each, the model columns with a run under the permanent loads first.
TEST(FuzzKernel, StartsFromEveryCallOfTheExampleColumns) { EXPECT_GE(ExampleKernelCallCount(), 6u); }

}  // namespace
}  // namespace fuzz
