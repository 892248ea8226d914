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

    TemporaryWorkingFolder folder;
    ZPLRDoc document;
};

TEST_F(Findings, ASlendernessAboveTheMaximumIsNamedForEachPlane) {
    EnterTooSlenderColumn(document);
    const std::string message = Succeed();
    ASSERT_TRUE(document.GetModelErgebnisse()->bucklingCheck);
    EXPECT_THAT(message, HasSubstr("Lambda = 171.8"));
    EXPECT_THAT(message, HasSubstr("in der XZ-Ebene überschreitet den Höchstwert 140"));
    EXPECT_THAT(message, HasSubstr("in der YZ-Ebene überschreitet den Höchstwert 140"));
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
    EXPECT_THAT(message, HasSubstr("hat sich in 30 Schritten nicht eingestellt"));
    EXPECT_THAT(message, HasSubstr("Ergebnisse des ersten Iterationsschritts"));
}

TEST_F(Findings, ASectionTooLargeForItsValuesEndsAsAFailure) {
    // Finite dimensions whose area overflows the kernel's float.
    ColumnBuilder::General(document, SupportScheme::FreeFixed)
        .Segment(3, 2, Rectangle(1e20f, 1e20f))
        .Permanent()
        .Load(VertikalLast, {1500})
        .Load(HorizontalLast, {10, 0})
        .Finish();
    const ZPLR_Ergebnisse* before = document.GetErgebnisse();
    EXPECT_EQ(Calculate(document), RunEnd::Failed);
    EXPECT_THAT(document.GetCalcMessage(), HasSubstr("außerhalb des Zahlenbereichs"));
    EXPECT_FALSE(document.IsResultValid());
    EXPECT_EQ(document.GetErgebnisse(), before);
}

// Each position is judged by the design that it prints: the buckling check where it needs more steel.
TEST(ModelColumnFindings, FollowTheDesignThatThePrintoutShows) {
    ZPLRRechteck section = Rectangle(0.4f, 0.4f);
    section.limits = {MinReinfRule::UserRatio, 0, 2};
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
    results.regularDesign[kExtreme].As = 6e-3f;  // prints the regular design, which holds

    const std::vector<std::string> findings = ModelColumnFindings(results, column);
    ASSERT_EQ(findings.size(), 2U);
    // 2 % of 40 × 30 cm.
    EXPECT_THAT(findings[0], HasSubstr("„Fuß“ (z = 5.00 m, Kombination 3, Variante 2) ist die erforderliche Bewehrung "
                                       "As = 50.00 cm² größer als die Höchstbewehrung 24.00 cm²"));
    EXPECT_THAT(findings[1], HasSubstr("Ergebnis prüfen: An der Lage „Fuß“"));
    EXPECT_THAT(findings[1], HasSubstr("„hx) Ergebnis überprüfen! Ermittlung von 'ec' um die x-Achse nicht möglich"));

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
         "Unterabschnitt 1/unten (Kombination 2, Variante 1), meldet der Rechenkern nach "
         "Theorie II. Ordnung",
         "unter dem erforderlichen Wert"},
        {0, PointCode::MaximumExceeded, "1/oben (Kombination 2, Variante 1), meldet der Rechenkern nach Theorie I.",
         "über dem Höchstwert"},
        {2, PointCode::NoSolution, "Theorie II. Ordnung", "nicht aufnehmen kann"},
    };
    for (const auto& row : rows) {
        ColumnKernelBlock block = TwoPointBlock();
        block.pointReinfCode[row.point] = static_cast<std::int16_t>(row.code);
        const std::vector<std::string> findings = KernelPointFindings(block, {2, 1});
        ASSERT_EQ(findings.size(), 1U) << row.point;
        EXPECT_THAT(findings[0], HasSubstr(row.where));
        EXPECT_THAT(findings[0], HasSubstr(row.what));
    }
    ColumnKernelBlock plain = TwoPointBlock();
    plain.pointReinfCode[1] = static_cast<std::int16_t>(PointCode::Minimum);
    EXPECT_TRUE(KernelPointFindings(plain, {1, 0}).empty());
}

TEST(NotFinite, AnyValueOfAKernelRunOrOfTheResultsCounts) {
    EXPECT_TRUE(HasFiniteResults(TwoPointBlock()));
    ColumnKernelBlock moment = TwoPointBlock();
    moment.resMx[3] = kNaN;
    EXPECT_FALSE(HasFiniteResults(moment));
    ColumnKernelBlock strain = TwoPointBlock();
    strain.resEpsS[1] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(HasFiniteResults(strain));
    ColumnKernelBlock area = TwoPointBlock();
    area.sectionArea[0] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(HasFiniteResults(area));
    // Beyond the points of the run the tables are not read.
    ColumnKernelBlock beyond = TwoPointBlock();
    beyond.resN[4] = kNaN;
    EXPECT_TRUE(HasFiniteResults(beyond));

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
