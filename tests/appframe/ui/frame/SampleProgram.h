/*
 * Puts together a small document program in which the frame window creates a view, the view owns
 * the document, and the document's pages compose a table and a drawing from their section
 * definitions. Commands are defined by the frame, and the view attaches what they do; the position
 * of a step in the frame's list is the number under which the view records its status. The look
 * and input views keep what they are told in public fields, where a caller can read it back.
 */
#pragma once

// The smallest program that uses all of the frame.

#include "appframe/core/Format.h"
#include "appframe/page/Elements.h"
#include "appframe/page/StandardSections.h"
#include "appframe/page/ZTableArea.h"
#include "appframe/ui/frame/SecondaryViews.h"
#include "appframe/ui/frame/ZMDIFrameWnd.h"
#include "appframe/ui/print/QtTextMeasurer.h"

namespace appframe::sample {

// One number ties a section together: it goes to the definition's constructor, to NewArea in
// Compose and, for the drawing, into the list given to the input view. The order 0, 1, 2 is also
// the order in which the frame inserts the sections.
enum : int { kPositionText, kTable, kDiagram };
enum : CommandId { kFirstStep = 1, kSecondStep, kFailing };
constexpr int kTableRows = 130;
constexpr int kFrameElement = 7;
constexpr double kSteps[] = {25, 50, 100};

class Table : public ZSectionDefText {
public:
    static constexpr std::string_view kClassName = "Table";

    Table() : ZSectionDefText(kSectionUpdated, kTable) {}

    std::string_view ClassName() const override { return kClassName; }
    std::string GetHeadlineString() const override { return "Tabelle"; }
    void Compose(ZViewBase& view) override {
        auto& table = view.NewArea<ZTableArea>(kTable);
        for (int row = 1; row <= kTableRows; ++row) table.InputCell(row, 1, Format("Zeile %d", row));
    }
};

// A frame of 3 m, under a headline that tells the scales.
class Diagram : public ZSectionDefResult2D {
public:
    static constexpr std::string_view kClassName = "Diagram";

    Diagram() : ZSectionDefResult2D(100, 10, kSectionUpdated, kDiagram) {}

    std::string_view ClassName() const override { return kClassName; }
    std::string GetHeadlineString() const override { return "Diagramm"; }
    void Compose(ZViewBase& view) override {
        // Set on each Compose, so the headline follows a scale that has changed since the last
        // one.
        view.SetSectionHeadline(kDiagram, Format("Längen %g, Werte %g", GetLengthScale(), GetValueScale()));
        auto symbol = std::make_unique<ZSymbol>();
        // Four points make three strokes of length 3; the side between the last and the first
        // point stays open.
        symbol->AppendGraphicElement(
            std::make_unique<ZGraphicsElementPolyline>(std::vector<ZDPOINT>{{0, 3}, {0, 0}, {3, 0}, {3, 3}}));
        auto& area = view.NewArea<ZElement2DArea>(kDiagram);
        area.SetScale(GetLengthScale());
        area.Input(kFrameElement, std::move(symbol));
    }
};

class Document : public ZDocument {
public:
    void RegisterClasses(ClassRegistry& classes) const override {
        RegisterPageClasses(classes);
        classes.Add<Table, Diagram>();
    }
    // Writes the base, then the pages, then the assistant's data. The reading overload takes them
    // in the same order, so a change in one has to be made in the other too.
    void Serialize(ArchiveWriter& archive) const override {
        ZDocument::Serialize(archive);
        pages.Serialize(archive);
        pages.SerializeAssistent(archive);
    }
    void Serialize(ArchiveReader& archive) override {
        ZDocument::Serialize(archive);
        pages.Serialize(archive);
        pages.SerializeAssistent(archive);
    }

    ZViewBase pages{*this, QtTextMeasurer::Instance()};
};

class LookView : public ZLookView {
public:
    explicit LookView(ZStaticdocView& view) : ZLookView(view, kSteps, kSteps) {}

    void SetToolBar(ToolBar& toolBar) override { AddScaleBoxes(toolBar); }
    void SetScaleOfAllSections(double scale) override { scaleOfAll = scale; }

    // The last scale passed to SetScaleOfAllSections, or 0 as long as there was none.
    double scaleOfAll = 0;
};

class InputView : public ZMMSView {
public:
    explicit InputView(ZStaticdocView& view) : ZMMSView(view, {kDiagram}, kSteps) {}

    void SetToolBar(ToolBar& toolBar) override { AddScaleBox(toolBar); }
    void OnLButtonDblClk(const CursorData& hit) override { hits.push_back(hit); }

    std::vector<CursorData> hits;
};

class View : public ZStaticdocView {
public:
    explicit View(ZMDIFrameWnd& frame) : ZStaticdocView(frame) {
        // Runs when the command's condition is asked for, not in this constructor, and so sees the
        // current status of step 0.
        const auto firstIsDone = [this] { return GetPages().GetAssistData().GetStatus(0) == StepStatus::Done; };
        OnCommand(kFirstStep, {[this] { SetDlgDataStatus(0, StepStatus::Done); }});
        OnCommand(kSecondStep, {[this] { SetDlgDataStatus(1, StepStatus::Done); }, firstIsDone});
        OnCommand(kFailing, {[] { throw std::runtime_error("Das ging schief."); }});
    }

    ZViewBase& GetPages() override { return document_.pages; }
    void SetToolBar(ToolBar& toolBar) override { SetToolBarComboBox(toolBar); }
    std::unique_ptr<ZLookView> CreateLookWnd() override { return std::make_unique<LookView>(*this); }
    std::unique_ptr<ZMMSView> CreateMMS() override { return std::make_unique<InputView>(*this); }

private:
    Document document_;
};

class Frame : public ZMDIFrameWnd {
public:
    // The steps and their commands share the order of this constructor's list: kFirstStep is step
    // 0, the one View marks as done under that number. The window is shown last, when commands,
    // steps and menu are in place. Virtual calls made from here reach the overrides of this class,
    // but not those of a class derived from it.
    Frame() : ZMDIFrameWnd({"Muster", "1.0", "00001", {"Muster (*.mus)", "mus"}}) {
        for (const CommandId id : {kFirstStep, kSecondStep, kFailing}) DefineCommand({id, "Schritt", ""});
        const AssistStep steps[] = {{{}, kFirstStep}, {{}, kSecondStep}};
        InitAssistDlgData(steps);
        AddMenu("&Datei", {command::FileClose});
        InitialShowWindow();
    }

protected:
    std::unique_ptr<ZStaticdocView> CreateView() override { return std::make_unique<View>(*this); }
    // A new document gets its sections here. An opened one brings them from Serialize, so
    // OnOpenPositionDoc inserts none and just refreshes.
    void OnNewPositionDoc(ZStaticdocView& view) override {
        view.GetPages().InsSectionDefinition(std::make_unique<ZSecDef_PosText>());
        view.GetPages().InsSectionDefinition(std::make_unique<Table>());
        view.GetPages().InsSectionDefinition(std::make_unique<Diagram>());
        view.GetPages().RefreshSections();
    }
    void OnOpenPositionDoc(ZStaticdocView& view) override { view.GetPages().RefreshSections(); }
};

}  // namespace appframe::sample
