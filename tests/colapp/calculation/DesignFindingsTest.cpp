// A run whose results fail a check that the printout marks keeps them, and says so instead of "fehlerfrei"; one whose
// results are not numbers keeps nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "appframe/core/Format.h"
#include "colapp/calculation/Calculation.h"
#include "colapp/calculation/DesignFindings.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "resources/colinput/Calculation.h"
#include "tests/support/Folders.h"
#include "tests/support/column/ColumnBuilder.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;

namespace {

using enum LoadKind;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr auto kCantilever = EndConditionType::KonFrei;
constexpr auto kPinned = EndConditionType::AufAuf;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Findings : public testing::Test {
protected:
    // The lines of the calculation message after a run that must succeed.
    std::string Succeed() {
        EXPECT_EQ(Calculate(document), RunEnd::Succeeded) << document.GetCalcMessage();
        EXPECT_TRUE(document.IsResultValid());
        return document.GetCalcMessage();
    }

    // A cantilever of one segment in the general method.
    void EnterGeneralColumn(const ZPLRRechteck& section) {
        ColumnBuilder::General(document, SupportScheme::FreeFixed)
            .Segment(3, 2, section)
            .Permanent()
            .Load(VertikalLast, {1500})
            .Load(HorizontalLast, {10, 0})
            .Finish();
    }

    TemporaryWorkingFolder folder;
    ZPLRDoc document;
};

TEST_F(Findings, ASlendernessAboveTheMaximumIsNamedForEachPlane) {
    EnterTooSlenderColumn(document);
    const std::string message = Succeed();
    ASSERT_TRUE(document.GetModelErgebnisse()->bucklingCheck);
    EXPECT_THAT(message, HasSubstr("Lambda = 171.8"));
    EXPECT_THAT(message, HasSubstr("in der XZ-Ebene erreicht oder überschreitet den Höchstwert 140"));
    EXPECT_THAT(message, HasSubstr("in der YZ-Ebene erreicht oder überschreitet den Höchstwert 140"));
    EXPECT_THAT(message, HasSubstr("\r\n"));
    EXPECT_THAT(message, Not(HasSubstr("fehlerfrei")));

    // A plane that cannot deflect is not examined, and the printout marks nothing there.
    document.GetModelGeometrie()->lateralXZ = false;
    const std::string onePlane = Succeed();
    EXPECT_THAT(onePlane, Not(HasSubstr("XZ-Ebene")));
    EXPECT_THAT(onePlane, HasSubstr("in der YZ-Ebene"));
}

TEST_F(Findings, ASlendernessBelowTheMaximumAndAConvergedDesignLeaveNoMessage) {
    // Lambda = 2 · 5 m / (0.4 m / √12) = 86.6.
    ColumnBuilder::ModelColumn(document, 5, kCantilever, Rectangle(0.4f, 0.4f))
        .Permanent()
        .Load(VertikalLast, {1500})
        .Load(HorizontalLast, {10, 0})
        .Finish();
    EXPECT_EQ(Succeed(), "");
}

TEST_F(Findings, SteelAboveTheMaximumNamesThePrintedPositionAndBothAreas) {
    // Stocky (Lambda = 21.7), so the regular design is printed: As = (1.35 · 3000 − 2720) / 40 = 33.25 cm² against
    // 1 % of 1600 cm².
    ZPLRRechteck section = Rectangle(0.4f, 0.4f);
    section.limits = {MinReinfRule::UserRatio, 0, 1};
    ColumnBuilder::ModelColumn(document, 2.5, kPinned, section).Permanent().Load(VertikalLast, {3000}).Finish();
    const std::string message = Succeed();
    for (const char* place : {"„Kopf“ (z = 0.00 m", "„Extrem“", "„Fuß“ (z = 2.50 m"}) {
        EXPECT_THAT(message, HasSubstr(place));
    }
    EXPECT_THAT(message, HasSubstr("Kombination 2)"));
    EXPECT_THAT(message, HasSubstr("As = 33.2"));
    EXPECT_THAT(message, HasSubstr("größer als die Höchstbewehrung 16.00 cm²"));
    EXPECT_EQ(document.GetModelErgebnisse()->regularDesign[ZPLR_ModelErgebnisse::kExtreme].note,
              ReinforcementNote::MaximumExceeded);
}

TEST_F(Findings, AnIterationThatDoesNotSettleSaysWhichResultsStand) {
    EnterUnsettledColumn(document);
    const std::string message = Succeed();
    EXPECT_THAT(message, HasSubstr("ist in 30 Schritten nicht konvergiert"));
    EXPECT_THAT(message, HasSubstr("Ergebnisse des ersten Iterationsschritts"));
    // Nothing fails outright, so the heading asks for a check.
    EXPECT_EQ(OverallKind(ReadFindings(message)), FindingKind::ToBeChecked);
}

// With the user's own ratios the maximum can lie below the minimum of EC2 5.4.1.2.1; the area then carries only the
// note "d1)", and the steel above the maximum is judged by the area itself.
TEST_F(Findings, SteelAboveTheUsersMaximumIsNamedWhenThePrintoutMarksItD1) {
    // Stocky, regular design: As = (1.35 · 2133 − 2720) / 40 = 3.99 cm² against 0.2 % of 1600 cm² = 3.20 cm², and
    // below the EC2 minimum 0.15 · 2879.55 / 43.48 = 9.93 cm².
    ZPLRRechteck section = Rectangle(0.4f, 0.4f);
    section.limits = {MinReinfRule::UserRatio, 0, 0.2f};
    ColumnBuilder::ModelColumn(document, 2.5, kPinned, section).Permanent().Load(VertikalLast, {2133}).Finish();
    const std::string message = Succeed();
    for (const auto& design : document.GetModelErgebnisse()->regularDesign) {
        EXPECT_EQ(design.note, ReinforcementNote::MinimumBelowCode);
    }
    for (const char* place : {"„Kopf“ (z = 0.00 m", "„Extrem“", "„Fuß“ (z = 2.50 m"}) {
        EXPECT_THAT(message, HasSubstr(place));
    }
    EXPECT_THAT(message, HasSubstr("Nachweis nicht erfüllt: An der Lage"));
    EXPECT_THAT(message, HasSubstr("As = 3.99 cm² größer als die Höchstbewehrung 3.20 cm² nach Eingabe"));
    EXPECT_THAT(message, HasSubstr("nur mit „d1)“"));
    EXPECT_EQ(OverallKind(ReadFindings(message)), FindingKind::NotMet);

    // Within the user's maximum the note "d1)" alone is no finding.
    dynamic_cast<ZPLRRechteck&>(*document.GetModelGeometrie()->section).limits = {MinReinfRule::UserRatio, 0, 0.3f};
    EXPECT_EQ(Succeed(), "");
}

// The message stores each kind under its heading line, the failed checks first, and reads back what it stored; the
// kind comes from the heading, not from the words of the line.
TEST(FindingsMessage, KeepsTheKindOfEachFindingUnderItsHeading) {
    const std::vector<Finding> findings{{FindingKind::ToBeChecked, "Die Iteration ist nicht konvergiert."},
                                        {FindingKind::NotMet, "Die Schlankheit ist zu groß."},
                                        {FindingKind::ToBeChecked, LoadText(text::CheckNotMet) + " zitiert"}};
    const std::string message = FindingsMessage(findings);
    EXPECT_EQ(message, LoadText(text::FindingsNotMetHeading) + "\r\nDie Schlankheit ist zu groß.\r\n" +
                           LoadText(text::FindingsToBeCheckedHeading) + "\r\nDie Iteration ist nicht konvergiert.\r\n" +
                           LoadText(text::CheckNotMet) + " zitiert");
    const std::vector<Finding> read = ReadFindings(message);
    EXPECT_EQ(read, (std::vector<Finding>{findings[1], findings[0], findings[2]}));
    EXPECT_EQ(OverallKind(read), FindingKind::NotMet);
    EXPECT_EQ(OverallKind({findings[0]}), FindingKind::ToBeChecked);
    EXPECT_EQ(FindingsMessage({}), "");
}

// A message stored before the headings were has its lines alone; a failed check began with its words then.
TEST(FindingsMessage, ReadsTheLinesOfAMessageStoredWithoutHeadings) {
    const std::string failed = LoadText(text::CheckNotMet) + " Die Schlankheit";
    const std::vector<Finding> read = ReadFindings("Ergebnis prüfen: An der Lage\r\n" + failed);
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0], (Finding{FindingKind::ToBeChecked, "Ergebnis prüfen: An der Lage"}));
    EXPECT_EQ(read[1], (Finding{FindingKind::NotMet, failed}));
    // Only the start of a line counts.
    EXPECT_EQ(ReadFindings("Die Iteration " + failed).front().kind, FindingKind::ToBeChecked);
}

TEST_F(Findings, ASectionTooLargeForItsValuesEndsAsAFailure) {
    // Finite dimensions whose area overflows the kernel's float.
    EnterGeneralColumn(Rectangle(1e20f, 1e20f));
    const ZPLR_Ergebnisse* before = document.GetErgebnisse();
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    EXPECT_THAT(document.GetCalcMessage(), HasSubstr("außerhalb des Zahlenbereichs"));
    EXPECT_FALSE(document.IsResultValid());
    EXPECT_EQ(document.GetErgebnisse(), before);
}

// Each position is judged by the design that it prints: the buckling check where it needs more steel.
TEST(ModelColumnFindings, FollowTheDesignThatThePrintoutShows) {
    ZPLRRechteck section = Rectangle(0.4f, 0.4f);
    section.limits = {MinReinfRule::UserRatio, 0, 4};
    ZPLR_ModelGeometrie column;
    column.section = &section;
    ZPLR_ModelErgebnisse results(3);
    results.bucklingCheck = true;

    using enum ZPLR_ModelErgebnisse::Location;
    results.regularDesign[kHead].As = 2e-3f;
    results.bucklingDesign[kHead].As = 1e-3f;
    results.bucklingDesign[kHead].note = ReinforcementNote::MaximumExceeded;
    results.bucklingDesign[kHead].aboutY.creepNote = CreepNote::NoCompression;

    results.regularDesign[kFoot].As = 1e-3f;
    ZPLR_ModelBewehrungII& foot = results.bucklingDesign[kFoot];
    foot.z = 5;
    foot.combination = 3;
    foot.variant = 2;
    foot.As = 5e-3f;
    foot.note = ReinforcementNote::MaximumExceeded;
    foot.b = 0.4f;  // the reduced width of a separate check
    foot.h = 0.3f;
    foot.aboutX.creepNote = CreepNote::EulerLoadExceeded;
    results.bucklingDesign[kExtreme] = foot;
    results.regularDesign[kExtreme].As = 6e-3f;  // prints the regular design, within 4 % of 1600 cm²

    // The flags of a creep eccentricity not determined about an axis print their note below the design: once a
    // position shows the note about x, only the one about y is new.
    results.ecWarningX = results.ecWarningY = true;

    const std::vector<Finding> findings = ModelColumnFindings(results, column);
    ASSERT_EQ(findings.size(), 3U);
    EXPECT_EQ(findings[0].kind, FindingKind::NotMet);
    EXPECT_EQ(findings[1].kind, FindingKind::ToBeChecked);
    EXPECT_EQ(findings[2].kind, FindingKind::ToBeChecked);
    // 4 % of 40 × 30 cm.
    EXPECT_THAT(findings[0].text,
                HasSubstr("„Fuß“ (z = 5.00 m, Kombination 3, Variante 2) ist die erforderliche Bewehrung "
                          "As = 50.00 cm² größer als die Höchstbewehrung 48.00 cm²"));
    EXPECT_THAT(findings[1].text, HasSubstr("Ergebnis prüfen: An der Lage „Fuß“"));
    EXPECT_THAT(findings[1].text,
                HasSubstr("„hx) Ergebnis überprüfen! Ermittlung von 'ec' um die x-Achse nicht möglich"));
    EXPECT_THAT(findings[2].text, HasSubstr("Ergebnis prüfen: Unter der Bemessung steht im Ausdruck: „hy) Ergebnis "
                                            "überprüfen! Ermittlung von 'ec' um die y-Achse nicht möglich"));

    // Where every position prints the regular design, the printout leaves the flags out.
    for (auto& design : results.bucklingDesign) design.As = 0;
    EXPECT_THAT(ModelColumnFindings(results, column),
                Each(testing::Field(&Finding::text, Not(HasSubstr("Unter der Bemessung")))));

    results.bucklingCheck = false;
    EXPECT_TRUE(ModelColumnFindings(results, column).empty());
}

ColumnKernelBlock TwoPointBlock() {
    ColumnKernelBlock block{};
    block.sectionCount = 1;
    block.sectionArea[0] = 0.16f;
    block.resultCount = 4;
    for (int p = 0; p < 2; ++p) {
        block.pointSegment[p] = 1;
        block.pointSub[p] = 1;
        block.pointAtBottom[p] = static_cast<std::int16_t>(p);
    }
    return block;
}

TEST(KernelPointFindings, NameTheFirstFlaggedPointAndItsOrder) {
    using colsolver::PointCode;
    const struct {
        int point;
        PointCode code;
        const char* where;
        const char* what;
    } rows[] = {
        {3, PointCode::HeldBack,
         "Nachweis nicht erfüllt: Im Abschnitt 1, Unterabschnitt 1/unten (Kombination 2, Variante 1), nach "
         "Theorie II. Ordnung: ",
         "kleiner als erforderlich, weil die Iteration ihr Anwachsen begrenzt hat"},
        {0, PointCode::MaximumExceeded,
         "1/oben (Kombination 2, Variante 1), nach Theorie I. Ordnung: ", "größer als die Höchstbewehrung"},
        {2, PointCode::NoSolution, "Theorie II. Ordnung", "nicht aufnehmen"},
    };
    for (const auto& row : rows) {
        ColumnKernelBlock block = TwoPointBlock();
        block.pointReinfCode[row.point] = static_cast<std::int16_t>(row.code);
        const std::vector<Finding> findings = KernelPointFindings(block, {2, 1});
        ASSERT_EQ(findings.size(), 1U) << row.point;
        EXPECT_EQ(findings[0].kind, FindingKind::NotMet);
        EXPECT_THAT(findings[0].text, HasSubstr(row.where));
        EXPECT_THAT(findings[0].text, HasSubstr(row.what));
    }
    ColumnKernelBlock plain = TwoPointBlock();
    plain.pointReinfCode[1] = static_cast<std::int16_t>(PointCode::Minimum);
    EXPECT_TRUE(KernelPointFindings(plain, {1, 0}).empty());
}

// The runs are told apart although a run's name holds a comma before its variant.
TEST(MissingImperfectionFinding, NamesEachRunOnce) {
    const Finding one = MissingImperfectionFinding({{1, 0}});
    EXPECT_EQ(one.kind, FindingKind::ToBeChecked);
    EXPECT_THAT(one.text, HasSubstr("Das gilt für Kombination 1. Geben Sie"));
    EXPECT_THAT(MissingImperfectionFinding({{1, 0}, {2, 1}, {3, 0}}).text,
                HasSubstr("Das gilt für Kombination 1; Kombination 2, Variante 1 und Kombination 3. "));
}

// A failed run names the point that the kernel marks for its error: for code 5 one it found no solution at, for code
// 8 one above the maximum; other codes and unmarked points add nothing.
TEST(KernelFailurePoint, NamesThePointThatTheKernelMarksForItsError) {
    using colsolver::KernelError;
    using colsolver::PointCode;
    const struct {
        KernelError error;
        int point;
        PointCode code;
        const char* named;
    } rows[] = {
        {KernelError::NoConvergence, 3, PointCode::NoSolution,
         " Betroffen ist der Abschnitt 1, Unterabschnitt 1/unten, nach Theorie II. Ordnung."},
        {KernelError::MaximumReinforcementExceeded, 0, PointCode::MaximumExceeded,
         " Betroffen ist der Abschnitt 1, Unterabschnitt 1/oben, nach Theorie I. Ordnung."},
        {KernelError::NoConvergence, 3, PointCode::MaximumExceeded, ""},
        {KernelError::UnstableX, 3, PointCode::NoSolution, ""},
    };
    for (const auto& row : rows) {
        ColumnKernelBlock block = TwoPointBlock();
        block.errorCode = static_cast<std::int16_t>(row.error);
        block.pointReinfCode[row.point] = static_cast<std::int16_t>(row.code);
        EXPECT_EQ(KernelFailurePoint(block), row.named) << row.point;
    }
}

// A file saved before its findings were keeps the point code of the run that governs each point's steel.
TEST(StoredPointFindings, NameTheFirstFlaggedPointOfTheStoredResults) {
    ZPLR_Ergebnisse results(3);
    results.pointSegment = {1, 1, 2};
    results.pointSubSegment = {1, -1, -2};
    EXPECT_TRUE(StoredPointFindings(results).empty());

    results.reinfI[0].minimumCode = 1;  // the minimum governs: holds
    results.reinfII[2] = {{4.5f, static_cast<std::int16_t>(colsolver::PointCode::NoSolution), 3, 0}};
    results.reinfII[1] = {{2.0f, static_cast<std::int16_t>(colsolver::PointCode::HeldBack), 5, 2}};
    std::vector<Finding> findings = StoredPointFindings(results);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_THAT(findings[0].text, HasSubstr("Im Abschnitt 1, Unterabschnitt 1/unten (Kombination 5, Variante 2), nach "
                                            "Theorie II. Ordnung: Die ausgewiesene Bewehrung ist kleiner"));

    // The first order comes first.
    results.reinfI[2] = {4.0f, static_cast<std::int16_t>(colsolver::PointCode::MaximumExceeded), 3, 0};
    findings = StoredPointFindings(results);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_THAT(findings[0].text,
                HasSubstr("Im Abschnitt 2, Unterabschnitt 2/unten (Kombination 3), nach Theorie I. "
                          "Ordnung: Die erforderliche Bewehrung ist größer als die Höchstbewehrung."));
    EXPECT_EQ(findings[0].kind, FindingKind::NotMet);
}

// A reopened general-method file without a stored message is judged by its stored point codes.
TEST_F(Findings, AGeneralMethodFileWithoutItsMessageIsJudgedByItsPointCodes) {
    EnterGeneralColumn(Rectangle(0.4f, 0.4f));
    document.GetBerechnungsOption().imperfection = 0.02f;
    EXPECT_EQ(Succeed(), "");
    EXPECT_TRUE(ResultFindings(document).empty());
    ZPLR_Ergebnisse& results = *document.GetErgebnisse();
    results.reinfII.back().minimumCode = static_cast<std::int16_t>(colsolver::PointCode::MaximumExceeded);
    const std::vector<Finding> findings = ResultFindings(document);
    ASSERT_EQ(findings.size(), 1U);
    EXPECT_THAT(findings[0].text, HasSubstr("Nachweis nicht erfüllt: Im Abschnitt 1, Unterabschnitt 2/unten"));
}

TEST(NotFinite, AnyValueOfAKernelRunOrOfTheResultsCounts) {
    EXPECT_TRUE(colsolver::AreResultsFinite(TwoPointBlock()));
    ColumnKernelBlock moment = TwoPointBlock();
    moment.resMx[3] = kNaN;
    EXPECT_FALSE(colsolver::AreResultsFinite(moment));
    ColumnKernelBlock strain = TwoPointBlock();
    strain.resEpsS[1] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(colsolver::AreResultsFinite(strain));
    ColumnKernelBlock area = TwoPointBlock();
    area.sectionArea[0] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(colsolver::AreResultsFinite(area));
    // Beyond the points of the run the tables are not read, nor the creep deflections of a run without creep, which the
    // kernel does not write.
    ColumnKernelBlock beyond = TwoPointBlock();
    beyond.resN[4] = kNaN;
    beyond.resWkx[0] = kNaN;
    EXPECT_TRUE(colsolver::AreResultsFinite(beyond));

    ZPLR_ModelErgebnisse model(3);
    EXPECT_TRUE(IsFinite(model));
    model.bucklingDesign[ZPLR_ModelErgebnisse::kFoot].aboutY.e2 = kNaN;
    EXPECT_FALSE(IsFinite(model));
    ZPLR_Ergebnisse general(3);
    EXPECT_TRUE(IsFinite(general));
    general.reinfII[2].epsC = kNaN;
    EXPECT_FALSE(IsFinite(general));
}

}  // namespace
