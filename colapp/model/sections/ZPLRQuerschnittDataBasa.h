#pragma once

#include <array>
#include <filesystem>

#include "colapp/model/sections/SCrossSections.h"

namespace colapp {

// Cross-sections in one list for each kind: the user's library, and the store of documents before format 20.
class ZPLRQuerschnittDataBasa : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "ZPLRQuerschnittDataBasa";
    static constexpr std::array kTypes{SectionType::Rechteck, SectionType::Kreis, SectionType::Kreisring,
                                       SectionType::Polygon, SectionType::Allgemein};

    // `type` is one of kTypes.
    const SectionList& GetArray(SectionType type) const;

    // Appends the section to the list of its kind; names are not checked.
    ZPLRQuerschnitt& Add(std::unique_ptr<ZPLRQuerschnitt> section);
    // Destroys the section; does nothing for one that is not in the store.
    void Remove(const ZPLRQuerschnitt* section);

    // The first section of exactly this name in the list of the kind: null or -1 when there is none.
    ZPLRQuerschnitt* FindInArray(SectionType type, std::string_view name);
    int FindIndexInArray(SectionType type, std::string_view name) const;

    // The library file. Throws appframe::FileError or appframe::DamagedFile, and then leaves the store as it was.
    void Load(const std::filesystem::path& file);
    // Throws appframe::FileError, and then leaves the file as it was.
    void Save(const std::filesystem::path& file) const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    std::array<SectionList, kTypes.size()> lists_;
};

}  // namespace colapp
