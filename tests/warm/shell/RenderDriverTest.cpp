/*
 * Runs the built warm-render program as a separate process and judges it from outside, by its exit
 * code, its error output and the PDF it leaves. The good case is read back with pdfinfo and
 * pdftotext; the bad cases must end with code 1 and a message that tells the cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "appframe/core/Files.h"
#include "appframe/core/Texts.h"
#include "tests/support/Folders.h"
#include "tests/support/process/Execute.h"

using namespace appframe;
using namespace testsupport;

namespace warm {
namespace {

using testing::HasSubstr;

Outcome Render(const std::filesystem::path& report, const std::filesystem::path& pdf) {
    return Execute(BuildFolder() / "bin/warm-render", {report.c_str(), pdf.c_str()});
}

const std::filesystem::path kExample = SourceFolder() / "examples/Beispielprojekt/Wohnhaus.300";

TEST(RenderDriver, PrintsTheExampleOnNineA4Sheets) {
    const TemporaryFolder folder;
    const std::filesystem::path pdf = folder / "out.pdf";
    const Outcome outcome = Render(kExample, pdf);
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, "");

    // pdfinfo prints the paper size some lines below the page count, so the pattern has to reach
    // over line ends. Asked without a page range, it gives the size of the first page.
    EXPECT_THAT(Execute("pdfinfo", {pdf.c_str()}).output, testing::ContainsRegex("Pages: +9\n.*\\(A4\\)"));
    const std::string text = Execute("pdftotext", {pdf.c_str(), "-"}).output;
    for (const char* wording : {"50935 Köln", "9976.64", "§ 12 Wärmeschutzverordnung", "∑", "η"}) {
        EXPECT_THAT(text, HasSubstr(wording));
    }
}

TEST(RenderDriver, FailsWithTheProgramsMessageAndWritesNothing) {
    const TemporaryFolder folder;
    // Record 9 is complete and record 3 breaks off after one line, so a good beginning must not
    // yield a PDF either.
    SaveFileSafely(folder / "cut.300", "## 9\n\n\n\n\n\n\n## 3\nHaus\n");
    SaveFileSafely(folder / "empty.300", "");
    for (const auto& [report, message] : {std::pair{"missing.300", 4001}, {"cut.300", 4002}, {"empty.300", 4003}}) {
        const Outcome outcome = Render(folder / report, folder / "out.pdf");
        EXPECT_EQ(outcome.exitCode, 1) << report;
        EXPECT_EQ(outcome.errors, LoadText(static_cast<TextId>(message)) + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "out.pdf"));
    }

    const Outcome unwritable = Render(kExample, folder / "missing/out.pdf");
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_THAT(unwritable.errors, HasSubstr("out.pdf"));
}

}  // namespace
}  // namespace warm
