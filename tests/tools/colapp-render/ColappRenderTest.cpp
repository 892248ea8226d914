/*
 * Runs the built colapp-render as a process of its own and judges it as a user would, by its exit
 * code, its two output streams and the text that pdftotext finds in the PDF. Columns come from the
 * committed examples or are entered and saved here first. Input and output have plain relative
 * names, which works because the fixture gives each test a temporary working folder. The helpers
 * stand for the kinds of outcome: a clean print, a design that is printed though it does not hold,
 * and a failure that leaves no PDF.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "appframe/core/Files.h"
#include "appframe/core/Format.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/Model.h"
#include "resources/colinput/Shell.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/printed/ExampleColumns.h"
#include "tests/support/printed/PrintedColumn.h"
#include "tests/support/process/Execute.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class ColappRender : public testing::Test {
protected:
    // Gives back the outcome without judging it, for tests that expect an exit code of their own.
    // The PDF is out.pdf each time, so a second call in a test writes over the first.
    static Outcome Render(const std::filesystem::path& file) {
        return Execute(BuildFolder() / "bin/colapp-render", {file.c_str(), "out.pdf"});
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value. "-layout" keeps
    // the cells of a table row on one line, which the patterns of the tests rely on, and "-" sends
    // the text to standard output.
    static std::string PrintedText(const std::filesystem::path& file) {
        const Outcome outcome = Render(file);
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.errors, "");
        return Execute("pdftotext", {"-layout", "out.pdf", "-"}).output;
    }

    // Not calculated.
    static std::filesystem::path CantileverWith(const std::function<void(ZPLRDoc&)>& change) {
        PrintedColumn column(PlainMeasurer::Instance());
        EnterKragstuetze(column.document);
        column.FollowInput();
        // Comes after FollowInput, so that the change has the last word on the steps and the
        // selection that are saved.
        change(column.document);
        column.document.Save("in.stu");
        return "in.stu";
    }

    // Keeps both sides of one run, since a finding has to show on standard output and on paper.
    struct Rendered {
        Outcome outcome;
        std::string printed;
    };

    // Saves the column under the position's name and prints it: a design that does not hold, named on standard output.
    static Rendered RenderNotMet(PrintedColumn& column, const std::string& position) {
        column.document.SetPositionName(position);
        column.FollowInput();
        column.document.Save("column.stu");
        Rendered rendered{Render("column.stu"), ""};
        // A design that does not hold is a result and no failure of the tool, hence 0 and an empty
        // error stream.
        EXPECT_EQ(rendered.outcome.exitCode, 0);
        EXPECT_EQ(rendered.outcome.errors, "");
        EXPECT_THAT(rendered.outcome.output, HasSubstr(Format(text::NotMet, position) + "\n"));
        EXPECT_THAT(rendered.outcome.output, testing::Not(HasSubstr("fehlerfrei")));
        rendered.printed = Execute("pdftotext", {"-layout", "out.pdf", "-"}).output;
        EXPECT_THAT(rendered.printed, HasSubstr(LoadText(text::FindingsNotMetHeading)));
        return rendered;
    }

    static void ExpectFailure(const std::filesystem::path& file, const std::string& message) {
        const Outcome outcome = Render(file);
        EXPECT_EQ(outcome.exitCode, 1) << message;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        // Holds only while nothing earlier in the same test has written out.pdf, so a successful
        // Render must not come before it.
        EXPECT_FALSE(std::filesystem::exists("out.pdf")) << message;
    }

    TemporaryWorkingFolder folder;
};

TEST_F(ColappRender, PrintsAPolygonColumnAndLeavesOnlyThePdf) {
    const std::string text = PrintedText(SourceFolder() / "examples/Beispielprojekt/Hallenstuetze.stu");
    EXPECT_THAT(text, HasSubstr("S2 Hallenstütze"));
    EXPECT_THAT(text, HasSubstr("Bewehrungsergebnisse - GRAFIK"));
    // The example is read from the source folder, so the one entry left is out.pdf; a working
    // folder or scratch file of the tool would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(ColappRender, CalculatesTheStoredSelectionOrAllCombinations) {
    // Index 1 is the second combination. Without it the first governs, with 1500, where all
    // together give 2025 from the second; a selection that was ignored would show at once.
    const std::string firstOnly =
        PrintedText(CantileverWith([](ZPLRDoc& document) { document.GetCombination().SetSelected(1, false); }));
    EXPECT_THAT(firstOnly, ContainsRegex("Fuß +5.00 +1/- +-1500.00"));

    const std::string all = PrintedText(CantileverWith([](ZPLRDoc& document) {
        // No selection and an open step are the state of a column whose combinations were never
        // chosen, for which the tool takes all.
        document.GetCombination().SetSelection(std::nullopt);
        document.SetStepDone(InputStep::Combinations, false);
    }));
    EXPECT_THAT(all, ContainsRegex("Fuß +5.00 +2/- +-2025.00"));
}

TEST_F(ColappRender, FailsWithTheProgramsMessageAndWritesNothing) {
    ExpectFailure("missing.stu", "missing.stu");
    // The length is given because the string holds a zero byte, at which it would otherwise end.
    SaveFileSafely("ancient.stu", std::string("\7\0", 2));
    ExpectFailure("ancient.stu", LoadText(text::DocumentTooOld));
    ExpectFailure(CantileverWith([](ZPLRDoc& document) { document.SetStepDone(InputStep::Loads, false); }),
                  LoadText(text::LoadsMissing));
    ExpectFailure(CantileverWith([](ZPLRDoc& document) {
                      // A selection that is there but empty is an error, unlike the missing one in
                      // the test above.
                      document.GetCombination().SetSelection({{false, false}});
                  }),
                  LoadText(text::NoCombinationSelected));
}

// A calculation that fails is printed with its message where the results would begin, since people sign the paper.
TEST_F(ColappRender, PrintsWhyAGeneralMethodRunFailed) {
    // The permanent load alone is moderate; the accidental 9000 on top of it is what the section
    // cannot carry.
    PrintedColumn overloaded(PlainMeasurer::Instance());
    ColumnBuilder::General(overloaded.document, SupportScheme::FreeFixed)
        .Segment(1, 2)
        .Permanent()
        .Load(LoadKind::VertikalLast, {1000})
        .Load(LoadKind::HorizontalLast, {10, 0})
        .Accidental()
        .Load(LoadKind::VertikalLast, {9000})
        .Finish();
    overloaded.document.SetPositionName("S8 Überlastete Stütze");
    overloaded.FollowInput();
    // Saved before the calculation here, so the tool gets the input alone and has to arrive at the
    // failure itself.
    overloaded.document.Save("overloaded.stu");
    ASSERT_EQ(overloaded.Calculate(), RunEnd::Failed);
    const std::string message = overloaded.document.GetCalcMessage();
    EXPECT_THAT(message, HasSubstr("Betroffen ist der Abschnitt"));

    const Outcome outcome = Render("overloaded.stu");
    // Exit code 1 and yet a PDF, so ExpectFailure cannot be used here.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(message));
    const std::string printed = Execute("pdftotext", {"-layout", "out.pdf", "-"}).output;
    EXPECT_THAT(printed, HasSubstr(LoadText(text::PrintedCalculationFailed)));
    // Only the beginning of the sentence is looked for, as the page may break the message into
    // lines that the error stream does not have.
    EXPECT_THAT(printed, HasSubstr("Betroffen ist der Abschnitt"));
}

// The checks that the design fails go to standard output; the results are printed all the same, and below their
// design the findings.
TEST_F(ColappRender, PrintsAColumnAboveTheMaximumSlendernessAndNamesTheFailedCheck) {
    PrintedColumn slender(PlainMeasurer::Instance());
    EnterTooSlenderColumn(slender.document);
    const Rendered rendered = RenderNotMet(slender, "S4 Schlanke Stütze");
    EXPECT_THAT(rendered.outcome.output,
                ContainsRegex("Lambda = 171.8. in der XZ-Ebene erreicht oder überschreitet den Höchstwert 140"));
    EXPECT_THAT(rendered.outcome.output, HasSubstr("in der YZ-Ebene"));
    EXPECT_THAT(rendered.printed, HasSubstr("c) Höchstwert 140 überschritten"));

    // A design that holds prints nothing.
    EXPECT_EQ(Render(SourceFolder() / "examples/Beispielprojekt/Kragstuetze.stu").output, "");
}

// As it was found: the cantilever whose head an upward force lifts was designed in the first order alone and ended
// "fehlerfrei".
TEST_F(ColappRender, PrintsTheFindingsOfACantileverLiftedAtItsHead) {
    PrintedColumn column(PlainMeasurer::Instance());
    // The force of -10 acts upwards, so the moment at the foot comes from the loads across the
    // column.
    ColumnBuilder::ModelColumn(column.document, 7, EndConditionType::KonFrei, Rectangle(0.3f, 0.3f))
        .Permanent()
        .Load(LoadKind::VertikalLast, {-10})
        .Load(LoadKind::LinienLast_Z, {40, 40})
        .Load(LoadKind::HorizontalLast, {2, 0})
        .Finish();
    const Rendered rendered = RenderNotMet(column, "S9 Angehobene Kragstütze");
    EXPECT_THAT(rendered.outcome.output,
                HasSubstr("Lambda = 171.84 in der XZ-Ebene erreicht oder überschreitet den Höchstwert"));
    // The mark c) beside the value and the sentence further down have to name the same
    // slenderness.
    EXPECT_THAT(rendered.printed, HasSubstr("171.84 c)"));
    EXPECT_THAT(rendered.printed, HasSubstr("Lambda_max"));
    EXPECT_THAT(rendered.printed,
                ContainsRegex("Nachweis nicht erfüllt: Die Schlankheit Lambda = 171.84 in der XZ-Ebene erreicht oder"));
    EXPECT_THAT(rendered.outcome.output, HasSubstr("Höchstwert 140 des Knicksicherheitsnachweises"));
}

// With the user's own ratios the maximum can lie below the standard's minimum for columns: the area then carries only
// the note "d1)", and the message still names the steel above the maximum.
TEST_F(ColappRender, NamesSteelAboveTheUsersMaximumThatThePrintoutMarksOnlyD1) {
    PrintedColumn column(PlainMeasurer::Instance());
    ZPLRRechteck section = Rectangle(0.4f, 0.4f);
    // The 0.2 is the maximum in per cent of the concrete area: 40 · 40 = 1600 cm² allows 3.2 cm².
    // The minimum is 0.
    section.limits = {MinReinfRule::UserRatio, 0, 0.2f};
    ColumnBuilder::ModelColumn(column.document, 2.5, EndConditionType::AufAuf, section)
        .Permanent()
        .Load(LoadKind::VertikalLast, {2133})
        .Finish();
    const Rendered rendered = RenderNotMet(column, "S7 Innenstütze");
    // (1.35 · 2133 − 2720) / 40 = 3.99 cm² against 0.2 % of 1600 cm².
    EXPECT_THAT(rendered.outcome.output,
                HasSubstr("„Fuß“ (z = 2.50 m, Kombination 2) ist die erforderliche Bewehrung "
                          "As = 3.99 cm² größer als die Höchstbewehrung 3.20 cm² nach Eingabe"));
    EXPECT_THAT(rendered.printed, HasSubstr("d1) 3.99"));
    EXPECT_THAT(rendered.printed, testing::Not(HasSubstr("d2)")));
}

}  // namespace
}  // namespace colapp
