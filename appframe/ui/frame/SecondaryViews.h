#pragma once

#include <memory>
#include <span>
#include <vector>

#include "appframe/ui/frame/ZStaticdocView.h"

namespace appframe {

// A further window of a position, which shows sections of the printed document at scales of its own.
class SecondaryView : public ZPageView {
    Q_OBJECT

public:
    ZViewBase& GetPages() final { return *pages_; }
    ZStaticdocView& GetDocumentView() final { return documentView_; }

    // Composes the sections anew.
    void Refresh();

protected:
    explicit SecondaryView(ZStaticdocView& documentView);

    virtual void ComposeSections() = 0;
    // Hands the commands, with their rules, to the printed document's view.
    void KVT93_to_Stdok(std::span<const CommandId> commands);

private:
    ZStaticdocView& documentView_;
    std::unique_ptr<ZViewBase> pages_;
};

// Shows one section enlarged. Its scales reach the document only when the user takes them over.
class ZLookView : public SecondaryView {
    Q_OBJECT

public:
    // Starts from the section's own scales.
    void SetSectionDefinition(int number);
    // Null while none is shown.
    ZSectionDefBase* GetSectionDefinition();
    const SectionScales& GetScales() const { return scales_; }

    QString GetCaption() override;
    QString GetStatusText() override;

protected:
    // The steps are the entries of the two scale boxes, and must outlive the view.
    ZLookView(ZStaticdocView& documentView, std::span<const double> scaleSteps, std::span<const double> valueSteps);

    // Adds those of the boxes "scale" and "valueScale" that the section has a scale for.
    void AddScaleBoxes(ToolBar& toolBar);
    // The user wants this scale for all sections of the printed document.
    virtual void SetScaleOfAllSections(double scale) = 0;

private:
    void ComposeSections() override;
    bool Shows(SectionKind kind);
    bool HasScale();
    void OnScaleSettings();
    void OnValueScaleSettings();
    void TakeToStatikDok();

    std::span<const double> scaleSteps_;
    std::span<const double> valueSteps_;
    int section_ = -1;
    SectionScales scales_;
};

// The graphic input view: drawings at one scale, whose elements a program lets the user edit in OnLButtonDblClk.
class ZMMSView : public SecondaryView {
    Q_OBJECT

public:
    double GetScale() const { return scale_; }

    QString GetCaption() override;

protected:
    // The steps are the entries of the scale box, and must outlive the view.
    ZMMSView(ZStaticdocView& documentView, std::vector<int> sections, std::span<const double> scaleSteps);

    // Adds the box "scale".
    void AddScaleBox(ToolBar& toolBar);

private:
    void ComposeSections() override;

    std::vector<int> sections_;
    std::span<const double> scaleSteps_;
    double scale_ = kDefaultScale;
};

}  // namespace appframe
