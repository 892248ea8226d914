/*
 * Composes sections from functions given by the caller and lays them out as one document. Add
 * wraps a function in a FunctionSection and hands it to the view; AddTable builds on Add, and
 * AddForceTable on AddTable. The functions run when the view composes the section, not when it is
 * added, so whatever they capture must live until then. Layout comes after the last Add, since it
 * refreshes the sections before it returns the pages.
 */
#include "tests/support/page/SampleDocument.h"

#include <cmath>

#include "appframe/core/Format.h"
#include "appframe/page/Elements.h"
#include "appframe/page/ZGraphicsElementDimension.h"

namespace testsupport {

using namespace appframe;

namespace {

// Lets a plain function act as a section definition. Compose passes on the section's own number,
// so the function can put its areas into the right section.
class FunctionSection : public ZSectionDefGraphics2D {
public:
    FunctionSection(int number, std::string headline, SampleDocument::Composer composer)
        : ZSectionDefGraphics2D(kDefaultScale, kSectionUpdated, number),
          headline_(std::move(headline)),
          composer_(std::move(composer)) {}

    std::string_view ClassName() const override { return "FunctionSection"; }
    std::string GetHeadlineString() const override { return headline_; }
    void Compose(ZViewBase& view) override {
        view.SetSectionHeadline(GetSectionNumber(), headline_);
        composer_(view, GetSectionNumber());
    }

private:
    std::string headline_;
    SampleDocument::Composer composer_;
};

void AddStrokes(ZSymbol& symbol) {
    const Pen pens[] = {
        {}, {.width = 5}, {PenStyle::Dash, 2}, {PenStyle::Dot, 0}, {PenStyle::Dot, 10}, {PenStyle::DashDot, 0}};
    // y starts at 0 and grows by 0.4, so the six lines end at 2.0.
    for (double y = 0; const Pen& pen : pens) {
        symbol.Append<ZGraphicsElementLine>(2, y, 5, y, pen);
        y += 0.4;
    }
    symbol.Append<ZGraphicsElementPolyline>(std::vector<ZDPOINT>{{6, 2}, {6.5, 0}, {7, 1.5}, {8, 1}}, Pen{.width = 2});
    symbol.Append<ZGraphicsElementCircle>(9.5, 1, 1);
    symbol.Append<ZGraphicsElementCircle>(9.5, 1, 0.1, Pen{}, Color{});
    symbol.Append<ZGraphicsElementArc>(ZDPOINT{12, 1}, 1, ZDPOINT{20, 1}, ZDPOINT{12, 5}, Pen{.width = 5});
    symbol.Append<ZGraphicsElementBezier>(std::vector<ZDPOINT>{{13.5, 2}, {14, -1}, {15, 3}, {16, 0}});
}

void AddTexts(ZSymbol& symbol) {
    using enum TextAlign;
    for (double x = 3; TextAlign align : {LeftTop, RightTop, CentreTop, LeftBottom, RightBottom, CentreBottom,
                                          LeftBaseline, CentreBaseline}) {
        symbol.Append<ZGraphicsElementTextU>(x, 3, Format("Lage %d", static_cast<int>(align)), 100, FontIndex::Number,
                                             align);
        // The small circle marks the anchor, so that the text's position relative to it can be
        // seen.
        symbol.Append<ZGraphicsElementCircle>(x, 3, 0.03);
        // A left-aligned text grows to the right, so the next anchor is 2.4 away instead of 1.4:
        // 3, 5.4, 6.8, 8.2 and so on.
        x += align == LeftTop || align == LeftBottom || align == LeftBaseline ? 2.4 : 1.4;
    }
    // The text is turned about its own anchor, so that point stays in place.
    symbol.Append<ZGraphicsElementTextU>(16.5, 4, "Stützenfuß", 100, FontIndex::Caption, CentreTop, ColorIndex::Force)
        .Rotate({16.5, 4}, 90);
    symbol.Append<ZGraphicsElementTextU>(2, 4, "Wärmebedarf ∑ η",
                                         Font{.bold = true, .underline = true, .stretch = 0.9});
    symbol.Append<ZGraphicsElementTextU>(6, 4, "Definition 12.50", Font{.face = FontFace::Mono, .italic = true});
}

void AddDimensions(ZSymbol& symbol) {
    symbol.Append<ZGraphicsElementDimension>(std::vector{0.0, 2.0, 5.5}, ZDPOINT{1, 5.5}, 100).Rotate({1, 5.5}, 90);
    // The values step by 0.2, 0.25 and 0.15 in the middle, which puts narrow segments between wide
    // ones.
    symbol.Append<ZGraphicsElementDimension>(std::vector{0.0, 3.0, 3.2, 3.45, 3.6, 9.125}, ZDPOINT{2, 5.5}, 100);
}

}  // namespace

// The view is built on the document, so the class has to declare document before view.
SampleDocument::SampleDocument(const TextMeasurer& measurer) : view(document, measurer) {
    document.SetPositionName("Pos. 7 Hallenstütze");
    view.SetProgramName("Probe 1.0");
}

ZSectionDefGraphics2D& SampleDocument::Add(std::string headline, Composer composer) {
    // The count before the insertion becomes the new section's number. It also finds the
    // definition again below, once the view has taken over the pointer.
    const int number = view.GetSectionDefinitionCount();
    view.InsSectionDefinition(std::make_unique<FunctionSection>(number, std::move(headline), std::move(composer)));
    return *view.GetSectionDefinition<ZSectionDefGraphics2D>(number);
}

void SampleDocument::AddTable(std::string headline, std::function<void(ZTableArea&)> fill) {
    Add(std::move(headline),
        [fill = std::move(fill)](ZViewBase& target, int section) { fill(target.NewArea<ZTableArea>(section)); });
}

void SampleDocument::AddForceTable(int rows) {
    // Captures this, so the SampleDocument must stay at its address for as long as the table can
    // be composed.
    AddTable("Schnittgrößen", [this, rows](ZTableArea& table) {
        table.SetTableDifference(0.1, 0.1, 0, 0);
        table.SetColumn(1, 1.8, "00", CellFormat::Centre);
        table.InputHeadCell(1, 1, 1, 6, "Maximale Werte", CellFormat::Centre);
        table.InputHeadCell(2, 1, 3, 1, "Punkt", CellFormat::Centre | CellFormat::Middle);
        for (int column = 2; const char* force : {"N [kN]", "Mx [kNm]", "My [kNm]", "Qx [kN]", "Qy [kN]"}) {
            table.SetColumn(column, (view.GetPageWidth() - 3) / 5, "0000.00", CellFormat::Right);
            table.InputHeadCell(2, column, 3, column, Format("%s\n(komb/var)", force), CellFormat::Right);
            // Each point fills two rows, so an odd count loses one: 5 gives two points and four
            // rows.
            for (int point = 1; point <= rows / 2; ++point) {
                table.InputCell(2 * point - 1, 1, Format("P%d", point));
                // The argument is in radians: point 1 in column 2 gives 1500 · sin 2 = 1363.95.
                // The values are the same in each run and stay within ±1500.
                table.InputCell(2 * point - 1, column, Format("%.2f", 1500 * std::sin(point * column)));
                table.InputCell(2 * point, column, Format("%d/-", point));
            }
            ++column;
        }
    });
}

void SampleDocument::AddEveryElement() {
    Add("Zeichnung", [](ZViewBase& target, int section) {
        auto drawing = std::make_unique<ZSymbol>();
        AddStrokes(*drawing);
        AddTexts(*drawing);
        AddDimensions(*drawing);
        target.NewArea<ZElement2DArea>(section).Input(1, std::move(drawing));

        auto caption = std::make_unique<ZSymbol>();
        caption->Append<ZGraphicsElementTextU>(1, 0.5, "Alle Angaben in [m]", 100, FontIndex::Caption);
        target.NewArea<ZElement2DArea>(section).Input(0, std::move(caption));
    });
}

const DocumentLayout& SampleDocument::Layout() {
    view.RefreshSections();
    return view.GetLayout();
}

}  // namespace testsupport
