#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appframe/core/ZAssistDataForPosition.h"
#include "appframe/core/ZDocument.h"
#include "appframe/page/DocumentLayout.h"
#include "appframe/page/SectionDefinitions.h"
#include "appframe/page/ZDocSection.h"

namespace appframe {

// The printed document of one position, without any window:
//
//   section definitions --Compose--> composed sections of areas --GetLayout--> pages --> screen, printer, PDF
//
// Sections appear in the order of their numbers. Units and directions: Geometry.h.
class ZViewBase {
public:
    // Document and measurer must outlive the view.
    ZViewBase(ZDocument& document, const TextMeasurer& measurer);
    virtual ~ZViewBase();
    ZViewBase(const ZViewBase&) = delete;
    ZViewBase& operator=(const ZViewBase&) = delete;

    // For the look view and the graphic input view: a view of the same document that shares this one's page and font
    // settings. It has no definitions, and shows what ZSectionDefBase::UpdateSectionAt composes into it, even a section
    // that is taken out of the printout. Its layout is a single page without a head, as large as its content.
    std::unique_ptr<ZViewBase> CreateSecondaryView() const;

    ZDocument& GetDocument() const { return document_; }

    // --- Section definitions

    // Appends. The section's number must be its index, else std::invalid_argument is thrown.
    ZSectionDefBase& InsSectionDefinition(std::unique_ptr<ZSectionDefBase> definition);
    // Null when there is none with this number, or it is not of the class asked for.
    ZSectionDefBase* GetSectionDefinition(int number) const;
    template <class Definition>
    Definition* GetSectionDefinition(int number) const {
        return dynamic_cast<Definition*>(GetSectionDefinition(number));
    }
    int GetSectionDefinitionCount() const { return static_cast<int>(definitions_.size()); }
    // Also deletes the composed sections.
    void DeleteSectionDefinitions();

    bool Shows(const ZSectionDefBase& definition) const;
    // The numbers of the sections that are shown, ascending: the entries of the section list.
    std::vector<int> GetShownSections() const;
    // Hiding and taking out delete the content at once; a section that comes back is composed by the next update or
    // refresh.
    void HideSection(int number);
    void ShowSection(int number);
    void TakeOutSection(int number, bool takenOut);

    // Composes every shown section anew, whatever its kSectionUpdated bit, and empties the others.
    void RefAllSectionDefinition();
    // RefAllSectionDefinition, then the layout, then ReDraw.
    void RefreshSections();

    // --- Composing

    // Appends a new ZTableArea, ZElement2DArea or ZSymbol2DArea to the section. Fill it before the next layout.
    template <class Area>
    Area& NewArea(int section) {
        auto area = std::make_unique<Area>();
        Area& appended = *area;
        Input(section, std::move(area));
        return appended;
    }
    void Input(int section, std::unique_ptr<ZDocSectionBaseArea> area);
    void SetSectionHeadline(int section, std::string text, FontIndex font = FontIndex::Headline);
    // Null when the section holds neither headline nor area.
    const ZDocSection* SearchSection(int section) const;
    void Delete(int section);
    void DeleteAll();

    // --- Settings. A setter refuses values that are not valid; otherwise it refreshes the sections.

    const PageSettings& GetPageSettings() const { return settings_->page; }
    bool SetPageSettings(const PageSettings& page);
    // The page inside its margins, in paper units, and its width in centimetres.
    ZDRECT GetPageRect() const { return settings_->page.Rect(); }
    double GetPageWidth() const { return GetPageRect().Width() / kPaperUnitsPerCm; }
    const FontTable& GetFonts() const { return settings_->fonts; }
    bool SetFonts(const FontTable& fonts);

    // The program's title and version, for the page head.
    void SetProgramName(std::string name);
    // The position is the document's position name or, failing that, its title.
    virtual PageHead GetPageHead() const;

    ZAssistDataForPosition& GetAssistData() { return assistData_; }
    const ZAssistDataForPosition& GetAssistData() const { return assistData_; }

    // --- Pages

    // Lays out what has changed since the last call. The reference holds until the view is changed or asked again, so
    // a window asks for it whenever it paints.
    const DocumentLayout& GetLayout();
    // Calls the handler, through which the window that shows the view repaints and refills its section list.
    void ReDraw() const;
    void SetRedrawHandler(std::function<void()> handler) { redrawHandler_ = std::move(handler); }

    // --- Storage

    // Page settings, fonts and section definitions. Reading replaces the definitions, whose classes the reader must
    // know (see RegisterPageClasses), and composes nothing, as the document may not have been read yet.
    virtual void Serialize(ArchiveWriter& archive) const;
    virtual void Serialize(ArchiveReader& archive);
    void SerializeAssistent(ArchiveWriter& archive) const { assistData_.Serialize(archive); }
    void SerializeAssistent(ArchiveReader& archive) { assistData_.Serialize(archive); }

private:
    struct Settings {
        PageSettings page;
        FontTable fonts;
        std::string programName;
    };

    void SetStateBit(int number, std::uint32_t bit, bool set);
    ZDocSection& SectionToChange(int section);
    DocumentLayout LayOut();

    ZDocument& document_;
    const TextMeasurer& measurer_;
    std::shared_ptr<Settings> settings_;
    bool isSecondary_ = false;
    std::vector<std::unique_ptr<ZSectionDefBase>> definitions_;
    std::map<int, ZDocSection> sections_;
    ZAssistDataForPosition assistData_;
    std::optional<DocumentLayout> layout_;
    std::optional<PageHead> laidOutHead_;
    std::function<void()> redrawHandler_;
};

}  // namespace appframe
