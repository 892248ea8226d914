#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "colapp/model/FillOutcome.h"
#include "colapp/model/sections/ZPLRQuerschnitt.h"

namespace colapp {

class ZPLRQuerschnittDataBasa;

using SectionList = std::vector<std::unique_ptr<ZPLRQuerschnitt>>;

// The cross-sections of a document, in the user's order. A copy holds clones, which have no numbers until Renumber.
// A section keeps its address until it is removed or the store is assigned to.
class SCrossSections : public appframe::Storable {
public:
    static constexpr std::string_view kClassName = "SCrossSections";

    SCrossSections() = default;
    SCrossSections(const SCrossSections& other);
    SCrossSections(SCrossSections&&) = default;
    SCrossSections& operator=(const SCrossSections& other);
    SCrossSections& operator=(SCrossSections&&) = default;
    ~SCrossSections() override = default;

    const SectionList& GetArray() const { return sections_; }
    std::vector<std::string> GetNames() const;

    ZPLRQuerschnitt& Add(std::unique_ptr<ZPLRQuerschnitt> section);
    // Copies all sections, kind by kind.
    void AppendFromDataBasa(const ZPLRQuerschnittDataBasa& store);
    // Destroys the section; does nothing for one that is not in the list.
    void Remove(const ZPLRQuerschnitt* section);

    // The first section of exactly this kind and name, or null.
    ZPLRQuerschnitt* Find(SectionType type, std::string_view name);
    const ZPLRQuerschnitt* Find(SectionType type, std::string_view name) const;
    // Compares addresses only, so `section` may be null or gone.
    bool Contains(const ZPLRQuerschnitt* section) const;

    std::vector<const ZPLRQuerschnitt*> GetSectionsInUse() const;
    int CountInUse() const;
    int CountPolygonInUse() const;
    int CountAllgemeinInUse() const;

    // Numbers the sections in use from 1; the others keep their numbers. Returns the number of all sections.
    int Renumber();
    // Whether the sections in use have the numbers that Renumber gives.
    bool IsNumbered() const;

    // The largest width or height of the sections in use, in units of 0.05 m: the scale at which it is drawn 5 cm long.
    double GetMaxExtent() const;

    // The section table, and the polygon catalogue when a polygon is in use. The sections must be numbered.
    [[nodiscard]] FillOutcome FillKernelBlock(ColumnKernelBlock& block) const;
    // Writes the catalogue into the current directory, where the kernel looks for it. False unless all of it is there.
    [[nodiscard]] bool WritePolygonFile() const;

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(appframe::ArchiveWriter& archive) const override;
    void Serialize(appframe::ArchiveReader& archive) override;

private:
    SectionList sections_;
};

// A default section of the kind; null for None. A reader fills it from the file.
std::unique_ptr<ZPLRQuerschnitt> CreateSection(SectionType type);

// A section as the user starts one: the default of the kind, held to the minimum of a compression member (EC2
// 5.4.1.2.1) instead of a ratio of 0 %. The section given by its values has no minimum of its own.
std::unique_ptr<ZPLRQuerschnitt> NewSection(SectionType type);

void WriteSectionList(appframe::ArchiveWriter& archive, const SectionList& sections);

// The five kinds and both stores: all that a library file may hold.
void RegisterSectionClasses(appframe::ClassRegistry& registry);

}  // namespace colapp
