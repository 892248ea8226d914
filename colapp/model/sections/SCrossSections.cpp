/*
 * Owns the sections of a document and carries them to and from archives, library stores and the
 * column kernel. Callers get references and raw pointers into the list, while copies are made by
 * cloning. Before a calculation Renumber has to run, because FillKernelBlock refuses sections in
 * use whose numbers do not follow the list; it then fills the block and, for polygons, writes the
 * catalogue file. The free functions at the end create sections by kind and handle their storage.
 */
#include "colapp/model/sections/SCrossSections.h"

#include <algorithm>

#include "appframe/core/Files.h"
#include "colapp/model/ObjectList.h"
#include "colapp/model/StoredVersion.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRPolygon.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"
#include "colsolver/incl/ColumnKernelBlock.h"

namespace colapp {

using namespace appframe;

namespace {

constexpr std::size_t kCatalogTrailerSize = 80;

// Takes the kind from GetTyp, whereas WritePolygonFile picks its records by class; the two have to
// agree for the catalogue's count to be right.
int CountInUseOfType(const SectionList& sections, SectionType type) {
    return static_cast<int>(std::ranges::count_if(
        sections, [type](const auto& section) { return section->GetInUse() && section->GetTyp() == type; }));
}

}  // namespace

// The list holds unique pointers, which cannot be copied, so each section is cloned in order.
SCrossSections::SCrossSections(const SCrossSections& other) : Storable(other) {
    for (const auto& section : other.sections_) Add(section->Clone());
}

SCrossSections& SCrossSections::operator=(const SCrossSections& other) {
    // The temporary selects the move assignment, so this does not call itself. All clones exist
    // before the old sections go, and an exception while cloning leaves the store as it was.
    // Without the self-check, assigning a store to itself would destroy sections that others still
    // point to.
    if (this != &other) *this = SCrossSections(other);
    return *this;
}

std::vector<std::string> SCrossSections::GetNames() const {
    std::vector<std::string> names;
    for (const auto& section : sections_) names.push_back(section->GetName());
    return names;
}

// The section must not be null, as CreateSection returns for None, because the result is a
// reference to it. The reference survives later additions: growth of the vector moves the
// pointers, not the sections.
ZPLRQuerschnitt& SCrossSections::Add(std::unique_ptr<ZPLRQuerschnitt> section) {
    return *sections_.emplace_back(std::move(section));
}

void SCrossSections::AppendFromDataBasa(const ZPLRQuerschnittDataBasa& store) {
    for (SectionType type : ZPLRQuerschnittDataBasa::kTypes) {
        // Names are not compared with those already present. After a duplicate, Find still returns
        // the earlier section.
        for (const auto& section : store.GetArray(type)) Add(section->Clone());
    }
}

void SCrossSections::Remove(const ZPLRQuerschnitt* section) {
    std::erase_if(sections_, [section](const auto& own) { return own.get() == section; });
}

const ZPLRQuerschnitt* SCrossSections::Find(SectionType type, std::string_view name) const {
    const auto found = std::ranges::find_if(
        sections_, [&](const auto& section) { return section->GetTyp() == type && section->GetName() == name; });
    return found == sections_.end() ? nullptr : found->get();
}

ZPLRQuerschnitt* SCrossSections::Find(SectionType type, std::string_view name) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the store is not const here, so neither are its sections
    return const_cast<ZPLRQuerschnitt*>(std::as_const(*this).Find(type, name));
}

bool SCrossSections::Contains(const ZPLRQuerschnitt* section) const {
    return std::ranges::any_of(sections_, [section](const auto& own) { return own.get() == section; });
}

std::vector<const ZPLRQuerschnitt*> SCrossSections::GetSectionsInUse() const {
    std::vector<const ZPLRQuerschnitt*> inUse;
    for (const auto& section : sections_) {
        if (section->GetInUse()) inUse.push_back(section.get());
    }
    return inUse;
}

int SCrossSections::CountInUse() const { return static_cast<int>(GetSectionsInUse().size()); }
int SCrossSections::CountPolygonInUse() const { return CountInUseOfType(sections_, SectionType::Polygon); }
int SCrossSections::CountAllgemeinInUse() const { return CountInUseOfType(sections_, SectionType::Allgemein); }

// For a list in use, unused, in use, the numbers given are 1 and 2, and the result is 3.
int SCrossSections::Renumber() {
    int number = 0;
    for (const auto& section : sections_) {
        if (section->GetInUse()) section->SetNummer(++number);
    }
    return static_cast<int>(sections_.size());
}

// The order counts: sections in use numbered 2, 1 fail at the first one. With none in use the
// result is true.
bool SCrossSections::IsNumbered() const {
    int number = 0;
    for (const ZPLRQuerschnitt* section : GetSectionsInUse()) {
        if (section->GetNummer() != ++number) return false;
    }
    return true;
}

// Returns 0 when no section is in use, so a caller that divides by the extent has to handle that
// case.
double SCrossSections::GetMaxExtent() const {
    double extent = 0;
    for (const ZPLRQuerschnitt* section : GetSectionsInUse()) {
        extent = std::max(extent, section->GetBoundingBox().DrawingExtent());
    }
    return extent;
}

FillOutcome SCrossSections::FillKernelBlock(ColumnKernelBlock& block) const {
    // Both checks come before the first write, so the block is untouched when either fails. If the
    // catalogue fails later, the block is already filled, and only the outcome tells the caller.
    if (CountInUse() > colsolver::kMaxSections) return FillOutcome::TooManySections;
    if (!IsNumbered()) return FillOutcome::MissingSection;

    block.sectionCount = static_cast<std::int16_t>(CountInUse());
    for (const ZPLRQuerschnitt* section : GetSectionsInUse()) section->FillKernelBlock(block);
    // A catalogue left by an earlier run would hand the kernel another document's polygons.
    if (CountPolygonInUse() > 0 && !WritePolygonFile()) return FillOutcome::CatalogNotWritten;
    return FillOutcome::Filled;
}

bool SCrossSections::WritePolygonFile() const {
    ArchiveWriter catalog;
    // The count precedes the records, which follow in list order and therefore, once numbered, in
    // ascending section number.
    catalog.WriteUInt16(static_cast<std::uint16_t>(CountPolygonInUse()));
    for (const ZPLRQuerschnitt* section : GetSectionsInUse()) {
        if (const auto* polygon = dynamic_cast<const ZPLRPolygon*>(section)) polygon->WriteCatalogRecord(catalog);
    }
    catalog.WriteBytes(Bytes(kCatalogTrailerSize));
    try {
        SaveFileSafely(colsolver::kPolygonCatalogName, catalog.Data());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void SCrossSections::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    WriteSectionList(archive, sections_);
}

void SCrossSections::Serialize(ArchiveReader& archive) {
    archive.ReadVersion();
    // The list is replaced only after the whole new one has been read, so an exception during Read
    // leaves the present sections in place.
    sections_ = ObjectList::Read<ZPLRQuerschnitt>(archive);
}

std::unique_ptr<ZPLRQuerschnitt> CreateSection(SectionType type) {
    switch (type) {
        case SectionType::Rechteck: return std::make_unique<ZPLRRechteck>();
        case SectionType::Kreis: return std::make_unique<ZPLRKreis>();
        case SectionType::Kreisring: return std::make_unique<ZPLRKreisring>();
        case SectionType::Polygon: return std::make_unique<ZPLRPolygon>();
        case SectionType::Allgemein: return std::make_unique<ZPLRAllgemein>();
        case SectionType::None: break;
    }
    // Reached for None and for a value that matches no case; callers must be ready for null.
    return nullptr;
}

// A dynamic_cast of a null pointer gives null, so None passes through all four tests and comes
// back as null. ZPLRAllgemein matches none of them and keeps its default rule. For the others only
// the rule changes, not the ratios.
std::unique_ptr<ZPLRQuerschnitt> NewSection(SectionType type) {
    auto section = CreateSection(type);
    ReinforcementLimits* limits = nullptr;
    if (auto* rectangle = dynamic_cast<ZPLRRechteck*>(section.get())) limits = &rectangle->limits;
    if (auto* circle = dynamic_cast<ZPLRKreis*>(section.get())) limits = &circle->limits;
    if (auto* annulus = dynamic_cast<ZPLRKreisring*>(section.get())) limits = &annulus->limits;
    if (auto* polygon = dynamic_cast<ZPLRPolygon*>(section.get())) limits = &polygon->limits;
    if (limits != nullptr) limits->rule = MinReinfRule::CompressionMember;
    return section;
}

// The elements are borrowed pointers; ownership stays with the list, which has to outlive the
// call.
void WriteSectionList(ArchiveWriter& archive, const SectionList& sections) {
    std::vector<const Storable*> elements;
    for (const auto& section : sections) elements.push_back(section.get());
    ObjectList::Write(archive, std::move(elements));
}

void RegisterSectionClasses(ClassRegistry& registry) {
    registry.Add<ObjectList, SCrossSections, ZPLRQuerschnittDataBasa>();
    registry.Add<ZPLRRechteck, ZPLRKreis, ZPLRKreisring, ZPLRPolygon, ZPLRAllgemein>();
}

}  // namespace colapp
