#include "appframe/core/Files.h"
#include "tests/colapp/document/PrintedTest.h"
#include "tests/support/printed/ExampleColumns.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using testing::IsSupersetOf;

class Examples : public PrintedTest {
protected:
    static std::filesystem::path PathOf(const char* name) { return SourceFolder() / "examples/Beispielprojekt" / name; }

    void Open(const char* name) {
        document.Load(PathOf(name));
        pages.RefreshSections();
    }
};

TEST_F(Examples, AreWrittenBackByteForByte) {
    for (const ExampleColumn& example : kExampleColumns) {
        Open(example.fileName);
        EXPECT_TRUE(document.ToBytes() == ReadWholeFile(PathOf(example.fileName))) << example.fileName;
    }
}

// When this fails after an intended change, colapp-examples writes the files anew.
TEST_F(Examples, HoldTheDesignThatTheirInputGivesToday) {
    for (const ExampleColumn& example : kExampleColumns) {
        const auto designedAreas = [this] {
            std::vector<float> areas;
            if (const ZPLR_Ergebnisse* results = document.GetErgebnisse()) {
                for (const auto& point : results->reinfII) areas.push_back(point.area);
            } else {
                for (const auto& place : document.GetModelErgebnisse()->bucklingDesign)
                    areas.push_back(place.As * 1e4f);
            }
            return areas;
        };
        Open(example.fileName);
        const std::vector<float> stored = designedAreas();
        example.enter(document);
        Calculate();
        constexpr float kPrintedPrecision = 0.01f;  // [cm²]
        EXPECT_THAT(designedAreas(), testing::Pointwise(testing::FloatNear(kPrintedPrecision), stored))
            << example.fileName;
    }
}

TEST_F(Examples, HaveNoEmptySectionAndNoTextOverAnotherOrBeyondTheMargins) {
    for (const ExampleColumn& example : kExampleColumns) {
        SCOPED_TRACE(example.fileName);
        Open(example.fileName);
        for (int number : pages.GetShownSections()) {
            const bool isHeading = number <= section::kInputHeading || number == section::kResultsHeading;
            EXPECT_TRUE(isHeading || HasContent(pages, number)) << number;
        }
        for (const auto& page : pages.GetLayout().pages) {
            EXPECT_THAT(OverlappingTexts(page.picture), testing::IsEmpty());
            for (const TextMark& text : page.picture.texts) {
                EXPECT_GE(InkOf(text).x1, pages.GetPageRect().x1 - 1) << text.text;
                EXPECT_LE(InkOf(text).x2, pages.GetPageRect().x2 + 1) << text.text;
            }
        }
    }
}

TEST_F(Examples, CantileverPrintsItsHandCalculation) {
    Open("Kragstuetze.stu");
    EXPECT_THAT(TextsOf(pages.GetLayout()),
                IsSupersetOf({"Verschieblich", "2.1260", "10.63", "92.06", "a) Berechnung erfolgt mit 0.4",
                              "max. 354.53", "min. -2025.00"}));
    EXPECT_THAT(Body(section::kForcesI, 1).at(24),
                testing::ElementsAre("5.00", "-1500.00", "0.00", "67.50", "287.03", "354.53"));
    const Texts foot = Head(section::kDesignII, 5, 1);
    EXPECT_EQ(foot[0], "Fuß");
    EXPECT_NEAR(std::stod(foot[6]), 46.71, 46.71 * 0.005);
}

TEST_F(Examples, HallColumnPrintsItsFirstOrderStatics) {
    Open("Hallenstuetze.stu");
    // 1.35 · (600 + 44.5) + 1.5 · 0.7 · 160 + 1.5 · 260, and 1.5 · (4.5 · 8² / 2 + 12 · 8) + 1.5 · 0.8 · 14 · 5.5
    EXPECT_NEAR(std::stod(Body(section::kForcesI, 0).at(18)[2]), -1428.075, 0.01);
    EXPECT_EQ(Body(section::kForcesI, 1).at(18)[4], "452.40");
}

}  // namespace
}  // namespace colapp
