#pragma once

#include <QPointer>
#include <memory>

#include "appframe/ui/frame/ZPageView.h"

namespace appframe {

class ZLookView;
class ZMMSView;

// The window of a position's printed document. A program's view owns the document and its ZViewBase, which it hands
// out through GetPages; closing the window ends the position.
//
// It handles the commands for pages, zoom, printing, page set-up, fonts, the choice of sections and the position's
// name and text. A program offers those that it wants in its menus and its toolbar.
class ZStaticdocView : public ZPageView {
    Q_OBJECT

public:
    ZStaticdocView& GetDocumentView() final { return *this; }
    QString GetCaption() override;
    QString GetStatusText() override;

    void ScrollToSection(int number);
    void SetDlgDataStatus(std::size_t step, StepStatus status);

    // Null while it is not open. An open one follows every redrawing of the printed document.
    ZLookView* GetLookView();
    ZMMSView* GetMMSView();

protected:
    explicit ZStaticdocView(ZMDIFrameWnd& frame);

    // Adds the list of the shown sections, named "sections".
    void SetToolBarComboBox(ToolBar& toolBar);

    // Null in a program that has no such window.
    virtual std::unique_ptr<ZLookView> CreateLookWnd();
    virtual std::unique_ptr<ZMMSView> CreateMMS();

    // Take the user's new settings into the document.
    virtual void PageSizeChanged(const PageSettings& page);
    virtual void SettingsChanged(const FontTable& fonts);

    // Opens the section in the look view.
    void OnLButtonDblClk(const CursorData& hit) override;

private:
    friend class ZMDIFrameWnd;

    // The frame calls it once the program's view is constructed.
    void ConnectToDocument();
    void OnPagesChanged();
    void RefillSectionCombo();

    void HandlePageCommands();
    void HandlePrintCommands();
    void OnGraphicInput();
    void OnEditPosition();
    void OnChooseSections();
    void OnPageSetup();
    void OnDocumentSettings();
    void OnPrint();
    void OnPreview();
    void OnPrintToPdf();

    QPointer<QComboBox> sectionBox_;
};

}  // namespace appframe
