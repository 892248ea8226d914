#include "appframe/page/ZViewBase.h"

#include <stdexcept>

#include "appframe/page/Pagination.h"

namespace appframe {
namespace {

constexpr ClassVersion kVersion{1, 0};
constexpr std::size_t kLeastDefinitionSize = 16;  // class tag, version, title, state and number

void Write(ArchiveWriter& archive, const PageSettings& page) {
    for (double margin : {page.left, page.top, page.right, page.bottom}) archive.WriteDouble(margin);
}

PageSettings ReadPageSettings(ArchiveReader& archive) {
    PageSettings page;
    for (double* margin : {&page.left, &page.top, &page.right, &page.bottom}) *margin = archive.ReadDouble();
    archive.Require(page.IsValid(), "Die Seitenränder sind ungültig.");
    return page;
}

void Write(ArchiveWriter& archive, const FontTable& fonts) {
    for (const Font& font : fonts.entries) {
        archive.WriteUInt16(static_cast<std::uint16_t>(font.face));
        archive.WriteDouble(font.height);
        for (bool flag : {font.bold, font.italic, font.underline}) archive.WriteFlag(flag);
        archive.WriteDouble(font.stretch);
    }
}

FontTable ReadFonts(ArchiveReader& archive) {
    FontTable fonts;
    for (Font& font : fonts.entries) {
        font.face = static_cast<FontFace>(archive.ReadUInt16());
        font.height = archive.ReadDouble();
        for (bool* flag : {&font.bold, &font.italic, &font.underline}) *flag = archive.ReadFlag();
        font.stretch = archive.ReadDouble();
    }
    archive.Require(fonts.IsValid(), "Die Schriften des Dokuments sind ungültig.");
    return fonts;
}

}  // namespace

ZViewBase::ZViewBase(ZDocument& document, const TextMeasurer& measurer)
    : document_(document), measurer_(measurer), settings_(std::make_shared<Settings>()) {}

ZViewBase::~ZViewBase() = default;

std::unique_ptr<ZViewBase> ZViewBase::CreateSecondaryView() const {
    auto view = std::make_unique<ZViewBase>(document_, measurer_);
    view->settings_ = settings_;
    view->isSecondary_ = true;
    return view;
}

ZSectionDefBase& ZViewBase::InsSectionDefinition(std::unique_ptr<ZSectionDefBase> definition) {
    if (!definition || definition->GetSectionNumber() != GetSectionDefinitionCount()) {
        throw std::invalid_argument("Section definitions are inserted in the order of their numbers");
    }
    return *definitions_.emplace_back(std::move(definition));
}

ZSectionDefBase* ZViewBase::GetSectionDefinition(int number) const {
    return number >= 0 && number < GetSectionDefinitionCount() ? definitions_[number].get() : nullptr;
}

void ZViewBase::DeleteSectionDefinitions() {
    DeleteAll();
    definitions_.clear();
}

bool ZViewBase::Shows(const ZSectionDefBase& definition) const {
    return isSecondary_ ? !definition.IsHidden() : definition.IsShown();
}

std::vector<int> ZViewBase::GetShownSections() const {
    std::vector<int> numbers;
    for (const auto& definition : definitions_) {
        if (Shows(*definition)) numbers.push_back(definition->GetSectionNumber());
    }
    return numbers;
}

void ZViewBase::HideSection(int number) { SetStateBit(number, kSectionHidden, true); }

void ZViewBase::ShowSection(int number) { SetStateBit(number, kSectionHidden, false); }

void ZViewBase::TakeOutSection(int number, bool takenOut) { SetStateBit(number, kSectionTakenOut, takenOut); }

void ZViewBase::SetStateBit(int number, std::uint32_t bit, bool set) {
    ZSectionDefBase* definition = GetSectionDefinition(number);
    if (!definition) return;
    definition->SetStateBits(bit, set);
    if (!Shows(*definition)) Delete(number);
}

void ZViewBase::RefAllSectionDefinition() {
    for (const auto& definition : definitions_) definition->UpdateSection(*this);
}

void ZViewBase::RefreshSections() {
    RefAllSectionDefinition();
    // Symbols point into the model, so they are drawn now, while it is as they were composed for.
    layout_ = LayOut();
    ReDraw();
}

void ZViewBase::Input(int section, std::unique_ptr<ZDocSectionBaseArea> area) {
    SectionToChange(section).Input(std::move(area));
}

void ZViewBase::SetSectionHeadline(int section, std::string text, FontIndex font) {
    SectionToChange(section).SetHeadline(std::move(text), font);
}

const ZDocSection* ZViewBase::SearchSection(int section) const {
    const auto found = sections_.find(section);
    return found == sections_.end() ? nullptr : &found->second;
}

void ZViewBase::Delete(int section) {
    if (sections_.erase(section) > 0) layout_.reset();
}

void ZViewBase::DeleteAll() {
    sections_.clear();
    layout_.reset();
}

ZDocSection& ZViewBase::SectionToChange(int section) {
    layout_.reset();
    return sections_[section];
}

bool ZViewBase::SetPageSettings(const PageSettings& page) {
    if (!page.IsValid()) return false;
    settings_->page = page;
    RefreshSections();
    return true;
}

bool ZViewBase::SetFonts(const FontTable& fonts) {
    if (!fonts.IsValid()) return false;
    settings_->fonts = fonts;
    RefreshSections();
    return true;
}

void ZViewBase::SetProgramName(std::string name) { settings_->programName = std::move(name); }

PageHead ZViewBase::GetPageHead() const {
    const std::string& name = document_.GetPositionName();
    return {name.empty() ? document_.GetTitle() : name, settings_->programName};
}

const DocumentLayout& ZViewBase::GetLayout() {
    // Saving under another name renames the position without any input having changed.
    if (laidOutHead_ && *laidOutHead_ != GetPageHead() && !sections_.empty()) {
        RefAllSectionDefinition();
        layout_.reset();
    }
    if (!layout_) layout_ = LayOut();
    return *layout_;
}

DocumentLayout ZViewBase::LayOut() {
    const Typesetting setting{measurer_, settings_->fonts, GetPageRect().Width()};
    std::vector<SectionBlock> blocks;
    for (auto& [number, section] : sections_) {
        for (const Block& block : section.GetBlocks(setting)) blocks.push_back({number, &block});
    }
    laidOutHead_ = GetPageHead();
    return isSecondary_ ? LayOutOnOneSheet(blocks) : Paginate(blocks, settings_->page, *laidOutHead_, setting);
}

void ZViewBase::ReDraw() const {
    if (redrawHandler_) redrawHandler_();
}

void ZViewBase::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kVersion);
    Write(archive, settings_->page);
    Write(archive, settings_->fonts);
    archive.WriteCount(definitions_.size());
    for (const auto& definition : definitions_) archive.WriteObject(definition.get());
}

void ZViewBase::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    const PageSettings page = ReadPageSettings(archive);
    const FontTable fonts = ReadFonts(archive);
    std::vector<std::unique_ptr<ZSectionDefBase>> definitions(archive.ReadCount(kLeastDefinitionSize));
    for (int number = 0; auto& definition : definitions) {
        definition = archive.ReadRequiredObject<ZSectionDefBase>();
        archive.Require(definition->GetSectionNumber() == number++, "Die Abschnitte sind falsch nummeriert.");
    }

    DeleteAll();
    settings_->page = page;
    settings_->fonts = fonts;
    definitions_ = std::move(definitions);
}

}  // namespace appframe
