/*
 * Loads the example columns and checks that they are saved unchanged, that a new calculation gives
 * the stored design, and that their printed pages are legible and show figures which can be
 * followed by hand. The fixture loads a file into the document and refreshes the pages, from whose
 * layout the tests read texts, paths and tables. For the load pictures, geometric helpers look for
 * lines that run through a label; these are also applied to columns built with every kind of load.
 */
#include "appframe/core/Files.h"
#include "tests/colapp/document/PrintedTest.h"
#include "tests/support/printed/ExampleColumns.h"

using namespace appframe;
using namespace testsupport;

namespace colapp {
namespace {

using testing::IsSupersetOf;

// Whether the straight line from a to b passes through the box.
bool Crosses(ZDPOINT a, ZDPOINT b, const ZDRECT& box) {
    // Clips the line axis by axis; 0 stands for a and 1 for b. From (0, 0) to (10, 0), a box with
    // x from 4 to 6 leaves 0.4 to 0.6, a hit. With x from 12 to 14, enter becomes 1.2 while leave
    // stays 1, a miss.
    double enter = 0, leave = 1;
    const double delta[] = {b.x - a.x, b.y - a.y};
    const double start[] = {a.x, a.y};
    const double low[] = {box.x1, box.y1};
    const double high[] = {box.x2, box.y2};
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of sides there is nothing to divide by. The line misses if it lies
        // outside or just on a side, otherwise the other axis decides.
        if (delta[axis] == 0) {
            if (start[axis] <= low[axis] || start[axis] >= high[axis]) return false;
            continue;
        }
        double near = (low[axis] - start[axis]) / delta[axis];
        double far = (high[axis] - start[axis]) / delta[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    // Strictly less, so that a line which only touches a corner does not count.
    return enter < leave;
}

// The texts of the load pictures through whose ink a line passes, or that a node line comes so close to that it seems
// to go on in them.
Texts StruckLoadLabels(const DocumentLayout& layout) {
    // A text belongs to a load picture if the point at the centre of its ink does.
    const auto inLoadPicture = [](const Page& page, ZDPOINT point) {
        const std::optional<CursorData> data = page.GetCursorData(point);
        return data && data->section == section::kLoadsDrawing;
    };
    const auto isNodeLine = [](const PathMark& path) { return path.pen && path.pen->style == PenStyle::Dot; };
    constexpr double kBeside = 3, kAboveAndBelow = 6;  // [paper units]
    Texts struck;
    for (const Page& page : layout.pages) {
        for (const TextMark& text : page.picture.texts) {
            const ZDRECT ink = InkOf(text);
            if (!inLoadPicture(page, {(ink.x1 + ink.x2) / 2, (ink.y1 + ink.y2) / 2})) continue;
            const ZDRECT clear{ink.x1 - kBeside, ink.y1 - kAboveAndBelow, ink.x2 + kBeside, ink.y2 + kAboveAndBelow};
            const auto strikes = [&](const PathMark& path) {
                const ZDRECT& box = isNodeLine(path) ? clear : ink;
                // Written with i + 1 because size() is unsigned: size() - 1 would wrap round for a
                // path without points.
                for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
                    if (Crosses(path.points[i], path.points[i + 1], box)) return true;
                }
                return false;
            };
            // Lists a text once, however many paths strike it. The paths of the whole page are
            // tried, not just those of the load picture.
            if (std::ranges::any_of(page.picture.paths, strikes)) struck.push_back(text.text);
        }
    }
    return struck;
}

// Every kind of load at the head and at the foot node, with values of the given sign. A load along the column runs
// from the head, or from the node above the foot.
void LoadEveryKind(ColumnBuilder& builder, int foot, float sign) {
    for (int kind = 1; kind <= kLoadKindCount; ++kind) {
        const std::unique_ptr<ZPLR_Last> load = CreateLoad(static_cast<LoadKind>(kind));
        std::vector<float> values;
        for (const float value : {1500.0f, 20.0f, 300.0f, 4.0f, 0.5f}) values.push_back(sign * value);
        // Cuts the five numbers down to as many as this kind has; a kind with a single value gets
        // 1500 alone.
        values.resize(load->Values().size());
        // With foot = 3, a load at one node is set at 1 and 3, a load along the column at 1 and 2.
        // With foot = 2 the latter starts at node 1 both times.
        for (const int node : {1, foot}) {
            builder.Load(load->GetLoadKind(), values, node == 1 || load->ActsAtOneNode() ? node : foot - 1);
        }
    }
}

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
        // Compared inside EXPECT_TRUE, so that a failure names the file and does not print its
        // bytes.
        EXPECT_TRUE(document.ToBytes() == ReadWholeFile(PathOf(example.fileName))) << example.fileName;
    }
}

// When this fails after an intended change, colapp-examples writes the files anew.
TEST_F(Examples, HoldTheDesignThatTheirInputGivesToday) {
    for (const ExampleColumn& example : kExampleColumns) {
        // Reads the document anew at each call, as Calculate replaces the results. Without general
        // results it takes those of the model column, whose areas in m² become cm² by the factor
        // 1e4.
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
        // Has to be read before the input is entered and calculated again. Pointwise also fails if
        // the number of areas has changed.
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
            // Headings have no content of their own, so they are exempt.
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

TEST_F(Examples, LoadPicturesDrawNoLineThroughALabel) {
    for (const ExampleColumn& example : kExampleColumns) {
        Open(example.fileName);
        EXPECT_THAT(StruckLoadLabels(pages.GetLayout()), testing::IsEmpty()) << example.fileName;
    }
}

// Every kind of load, at the head and at the foot, with either sign, by both methods.
TEST_F(Examples, LoadPicturesOfEveryKindDrawNoLineThroughALabel) {
    for (const bool general : {false, true}) {
        for (const float sign : {1.0f, -1.0f}) {
            // The model column has its foot at node 2. The cantilever gets two segments and thus
            // its foot at node 3, which is why LoadEveryKind is told the foot below.
            ColumnBuilder builder = [&] {
                if (!general) return ModelColumn();
                ColumnBuilder cantilever = Cantilever();
                cantilever.Segment(3, 4).Segment(2, 4);
                return cantilever;
            }();
            builder.Permanent();
            LoadEveryKind(builder, general ? 3 : 2, sign);
            builder.Finish();
            Compose(section::kLoadsDrawing);
            EXPECT_THAT(StruckLoadLabels(pages.GetLayout()), testing::IsEmpty()) << general << sign;
        }
    }
}

TEST_F(Examples, CantileverPrintsItsHandCalculation) {
    Open("Kragstuetze.stu");
    // The figures hang together: 2.126 · 5 m = 10.63 m, 1.35 · 1500 = 2025, and the maximum of
    // 354.53 is the sum of 67.50 and 287.03 in the row checked next.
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
    // The axial force is compared with a tolerance because its third decimal, in 1428.075, is lost
    // or rounded in print.
    Open("Hallenstuetze.stu");
    // 1.35 · (600 + 44.5) + 1.5 · 0.7 · 160 + 1.5 · 260, and 1.5 · (4.5 · 8² / 2 + 12 · 8) + 1.5 · 0.8 · 14 · 5.5
    EXPECT_NEAR(std::stod(Body(section::kForcesI, 0).at(18)[2]), -1428.075, 0.01);
    // The two parts of the moment are 1.5 · (144 + 96) = 360 and 1.5 · 0.8 · 77 = 92.4.
    EXPECT_EQ(Body(section::kForcesI, 1).at(18)[4], "452.40");
}

}  // namespace
}  // namespace colapp
