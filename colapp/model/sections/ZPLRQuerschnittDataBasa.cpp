/*
 * Keeps cross-sections in one list per kind and moves the whole store to and from a file. Load and
 * Save wrap the two Serialize functions, which work through the lists in the order of the kinds. A
 * list's place in the file therefore tells its kind, and the order of kTypes is part of the file
 * format.
 */
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"

#include <algorithm>

#include "appframe/core/Files.h"
#include "colapp/model/ObjectList.h"
#include "colapp/model/StoredVersion.h"

namespace colapp {

using namespace appframe;

namespace {

// Rechteck, with the value 1, gets index 0 and Allgemein index 4. None would wrap round to the
// largest std::size_t, which GetArray answers with std::out_of_range.
std::size_t ListIndex(SectionType type) { return static_cast<std::size_t>(type) - 1; }

SectionList ReadList(ArchiveReader& archive, SectionType type) {
    SectionList sections = ObjectList::Read<ZPLRQuerschnitt>(archive);
    for (const auto& section : sections) {
        archive.Require(section->GetTyp() == type, "Ein Querschnitt steht in der Liste einer anderen Art.");
    }
    return sections;
}

SectionList ReadOldList(ArchiveReader& archive, SectionType type) {
    const int count = archive.ReadInt16();
    archive.Require(count >= 0, "Die Anzahl der Querschnitte ist negativ.");
    SectionList sections;
    // The old records do not name their class, so an empty section of the list's kind is created
    // first and then reads its own fields.
    for (int i = 0; i < count; ++i) sections.emplace_back(CreateSection(type))->Serialize(archive);
    return sections;
}

}  // namespace

const SectionList& ZPLRQuerschnittDataBasa::GetArray(SectionType type) const { return lists_.at(ListIndex(type)); }

ZPLRQuerschnitt& ZPLRQuerschnittDataBasa::Add(std::unique_ptr<ZPLRQuerschnitt> section) {
    SectionList& list = lists_[ListIndex(section->GetTyp())];
    return *list.emplace_back(std::move(section));
}

// Compares addresses in every list and never looks into the section, so the pointer need not point
// to a living one.
void ZPLRQuerschnittDataBasa::Remove(const ZPLRQuerschnitt* section) {
    for (SectionList& list : lists_) std::erase_if(list, [section](const auto& own) { return own.get() == section; });
}

ZPLRQuerschnitt* ZPLRQuerschnittDataBasa::FindInArray(SectionType type, std::string_view name) {
    const int index = FindIndexInArray(type, name);
    return index < 0 ? nullptr : GetArray(type)[index].get();
}

int ZPLRQuerschnittDataBasa::FindIndexInArray(SectionType type, std::string_view name) const {
    const SectionList& list = GetArray(type);
    const auto found = std::ranges::find(list, name, &ZPLRQuerschnitt::GetName);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void ZPLRQuerschnittDataBasa::Load(const std::filesystem::path& file) {
    const Bytes bytes = ReadWholeFile(file);
    ClassRegistry classes;
    RegisterSectionClasses(classes);
    ArchiveReader archive(bytes, std::move(classes));
    Serialize(archive);
}

void ZPLRQuerschnittDataBasa::Save(const std::filesystem::path& file) const {
    ArchiveWriter archive;
    Serialize(archive);
    SaveFileSafely(file, archive.Data());
}

void ZPLRQuerschnittDataBasa::Serialize(ArchiveWriter& archive) const {
    archive.WriteVersion(kStoredVersion);
    for (const SectionList& list : lists_) WriteSectionList(archive, list);
}

void ZPLRQuerschnittDataBasa::Serialize(ArchiveReader& archive) {
    const bool old = IsOldFormat(archive.ReadVersion());
    // Filled apart from the store, so that an exception half-way leaves lists_ untouched. The move
    // at the end destroys the former sections, and pointers to them must not be used afterwards.
    decltype(lists_) lists;
    for (SectionType type : kTypes) lists[ListIndex(type)] = old ? ReadOldList(archive, type) : ReadList(archive, type);
    lists_ = std::move(lists);
}

}  // namespace colapp
