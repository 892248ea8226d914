/*
 * Builds the standard grades from tables and keeps the user's own materials beside them, in memory
 * and, once Init has been given a path, in a file. Lookups search the standard grades first. A
 * save or delete checks its input, reads the file again, changes that list, writes it and only
 * then takes it over into user_. The helpers throw FileError, which the public methods turn into
 * the message they return.
 */
#include "appframe/materials/ZMaterialDataBase.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "appframe/core/Characters.h"
#include "appframe/core/Files.h"
#include "appframe/core/Format.h"
#include "appframe/core/ZOpranoControlValues.h"

namespace appframe {
namespace {

using MaterialList = std::vector<std::unique_ptr<ZMatBase>>;

// Covers the frame of the file, that is the count and the sequence of objects. Each material
// carries its own version besides.
constexpr ClassVersion kFileVersion{1, 0};
// Both names have to match a row of the tables below; otherwise getDefaultMaterial returns null.
constexpr std::string_view kDefaultConcrete = "C30/37";
constexpr std::string_view kDefaultSteel = "BSt 500 S";

// ENV 1992-1-1, tables 3.1, 3.2 and 4.8; strengths in N/mm², Ecm in kN/mm².
struct ConcreteGrade {
    const char* name;
    double fck, fctm, fctk005, fctk095, tauRd, Ecm;
};

// clang-format off
constexpr ConcreteGrade kConcreteGrades[] = {
    {"C12/15", 12, 1.6, 1.1, 2.0, 0.20, 26},
    {"C16/20", 16, 1.9, 1.3, 2.5, 0.22, 27.5},
    {"C20/25", 20, 2.2, 1.5, 2.9, 0.24, 29},
    {"C25/30", 25, 2.6, 1.8, 3.3, 0.26, 30.5},
    {"C30/37", 30, 2.9, 2.0, 3.8, 0.28, 32},
    {"C35/45", 35, 3.2, 2.2, 4.2, 0.30, 33.5},
    {"C40/50", 40, 3.5, 2.5, 4.6, 0.31, 35},
    {"C45/55", 45, 3.8, 2.7, 4.9, 0.32, 36},
    {"C50/60", 50, 4.1, 2.9, 5.3, 0.33, 37},
};
// clang-format on

struct SteelGrade {
    const char* name;
    Ductility ductility;
    double yieldRatio, epsMax;
};

// The strength, modulus and unit weight are the same for both grades and come from the defaults of
// ZMatConcreteSteel.
constexpr SteelGrade kSteelGrades[] = {
    {"BSt 500 S", Ductility::High, 0.93, 50},
    {"BSt 500 M", Ductility::Normal, 0.95, 25},
};

// Converts to stored units: C20/25 gets fck = 20 * 1e3 = 20e3 and a modulus of 29 * 1e6 = 29e6
// kN/m². Strains, unit weight and partial factors keep the defaults of the class, and the material
// stays marked as not user-defined.
std::unique_ptr<ZMatBase> MakeMaterial(const ConcreteGrade& grade) {
    auto concrete = std::make_unique<ZMatConcrete>();
    concrete->setName(grade.name);
    concrete->fck = grade.fck * 1e3;
    concrete->fctm = grade.fctm * 1e3;
    concrete->fctk005 = grade.fctk005 * 1e3;
    concrete->fctk095 = grade.fctk095 * 1e3;
    concrete->tauRd = grade.tauRd * 1e3;
    concrete->effectOfAction = grade.Ecm * 1e6;
    return concrete;
}

// epsUk keeps its default of 20 ‰, so epsMax must not fall below that in a row; with 25, BSt 500 M
// still passes CheckValues.
std::unique_ptr<ZMatBase> MakeMaterial(const SteelGrade& grade) {
    auto steel = std::make_unique<ZMatConcreteSteel>();
    steel->setName(grade.name);
    steel->ductility = grade.ductility;
    steel->yieldRatio = grade.yieldRatio;
    steel->epsMax = grade.epsMax;
    return steel;
}

// Type and name together are the key, so a concrete and a steel may share a name. The comparison
// is exact, and the result is the end of the list when nothing matches.
auto FindIn(auto& materials, MaterialType type, std::string_view name) {
    return std::ranges::find_if(
        materials, [&](const auto& material) { return material->GetType() == type && material->getName() == name; });
}

MaterialList ParseMaterials(const Bytes& bytes) {
    ClassRegistry classes;
    RegisterMaterialClasses(classes);
    ArchiveReader archive(bytes, classes);
    archive.Require(archive.ReadVersion() == kFileVersion, "Die Version der Materialdatei ist unbekannt.");

    // Starts as a list of null pointers, each of which the loop replaces with a material.
    MaterialList materials(archive.ReadCount(sizeof(std::uint16_t)));
    for (auto& material : materials) {
        material = archive.ReadRequiredObject<ZMatBase>();
        // SaveUserMaterial marks its copy before it is written, so an unmarked material does not
        // belong in this file.
        archive.Require(material->getUserDefinition() && material->CheckValues().empty(),
                        "Ein Material hat unzulässige Werte.");
    }
    // Leftover bytes mean that the count and the contents disagree, so the whole list is refused.
    archive.Require(archive.BytesLeft() == 0, "Auf das letzte Material folgen weitere Daten.");
    return materials;
}

// Throws FileError.
MaterialList ReadMaterials(const std::filesystem::path& file) {
    std::error_code error;
    // A file that does not exist is an empty list. When the query itself fails, reading goes ahead
    // and reports the trouble; taking that case for an empty list would let the next save replace
    // the user's materials.
    if (!std::filesystem::exists(file, error) && !error) return {};
    try {
        return ParseMaterials(ReadWholeFile(file));
    } catch (const DamagedFile& damage) {
        // Turns damage into the exception that the callers catch, and adds which file it concerns.
        throw FileError(
            Format("Die eigenen Materialien in \"%s\" sind nicht lesbar.\n%s", file.string(), damage.what()));
    }
}

// Throws FileError.
void WriteMaterials(const std::filesystem::path& file, const MaterialList& materials) {
    // Version, count, objects: the order that ParseMaterials expects.
    ArchiveWriter archive;
    archive.WriteVersion(kFileVersion);
    archive.WriteCount(materials.size());
    for (const auto& material : materials) archive.WriteObject(material.get());

    // With an error code, create_directories throws no filesystem_error, which the handlers for
    // FileError might let through. Without the folder, saving fails.
    std::error_code reportedBySaving;
    std::filesystem::create_directories(file.parent_path(), reportedBySaving);
    SaveFileSafely(file, archive.Data());
}

// Covers adding, replacing and deleting. With A, B, C and a new B, erase leaves the position at C
// and the insertion before it gives A, B, C again. An unknown name is appended, since the position
// is then the end, and a null replacement only deletes.
void Replace(MaterialList& materials, MaterialType type, std::string_view name, std::unique_ptr<ZMatBase> replacement) {
    auto place = FindIn(materials, type, name);
    if (place != materials.end()) place = materials.erase(place);
    if (replacement) materials.insert(place, std::move(replacement));
}

}  // namespace

ZMaterialDataBase::ZMaterialDataBase() {
    for (const ConcreteGrade& grade : kConcreteGrades) standard_.push_back(MakeMaterial(grade));
    for (const SteelGrade& grade : kSteelGrades) standard_.push_back(MakeMaterial(grade));
}

std::filesystem::path ZMaterialDataBase::DefaultFile() {
    const std::filesystem::path& folder = ZOpranoControlValues::getDefaultPath();
    return folder.empty() ? folder : folder / "cmatdat";
}

// The old list goes first, so after a failure there are no user's materials. The path stays set:
// later changes read the same file again and fail too, as long as it is unreadable.
std::string ZMaterialDataBase::Init(const std::filesystem::path& file) {
    file_ = file;
    user_.clear();
    try {
        if (!file_.empty()) user_ = ReadMaterials(file_);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

std::vector<const ZMatBase*> ZMaterialDataBase::GetMaterials(MaterialType type) const {
    std::vector<const ZMatBase*> materials;
    for (const MaterialList* list : {&standard_, &user_}) {
        for (const auto& material : *list) {
            if (material->GetType() == type) materials.push_back(material.get());
        }
    }
    return materials;
}

const ZMatBase* ZMaterialDataBase::Find(MaterialType type, std::string_view name) const {
    // A standard grade hides a user's material of the same type and name, should the file contain
    // one.
    for (const MaterialList* list : {&standard_, &user_}) {
        if (const auto found = FindIn(*list, type, name); found != list->end()) return found->get();
    }
    return nullptr;
}

const ZMatBase* ZMaterialDataBase::getDefaultMaterial(std::string_view group) const {
    if (group == kConcreteGroup) return Find(MaterialType::Concrete, kDefaultConcrete);
    if (group == kConcreteSteelGroup) return Find(MaterialType::ConcreteSteel, kDefaultSteel);
    return nullptr;
}

// Stores a marked clone; the caller's object is left unchanged, so a renamed copy of a standard
// grade can be passed as well.
std::string ZMaterialDataBase::SaveUserMaterial(const ZMatBase& material) {
    if (std::string message = CheckName(material); !message.empty()) return message;
    if (std::string message = material.CheckValues(); !message.empty()) return message;
    std::unique_ptr<ZMatBase> copy = material.Clone();
    copy->setUserDefinition(true);
    return ChangeUserMaterial(material.GetType(), std::string(material.getName()), std::move(copy));
}

// Looks in the list as last read. If another program has removed the material from the file since,
// there is nothing left to erase and the call still succeeds.
std::string ZMaterialDataBase::DeleteUserMaterial(MaterialType type, std::string_view name) {
    if (FindIn(user_, type, name) == user_.end()) return "Nur eigene Materialien können gelöscht werden.";
    // The name is copied because the view may point into the very entry that the change destroys.
    return ChangeUserMaterial(type, std::string(name), nullptr);
}

std::string ZMaterialDataBase::CheckName(const ZMatBase& material) const {
    const std::string_view name = Trimmed(material.getName());
    if (name.empty() || name == kNoMaterialName) return "Bitte geben Sie dem Material einen Namen.";
    if (!FitsWindows1252(name)) return "Der Name enthält Zeichen, die nicht gespeichert werden können.";
    if (FindIn(standard_, material.GetType(), name) != standard_.end()) {
        return Format("\"%s\" ist der Name eines genormten Materials. Bitte wählen Sie einen anderen Namen.", name);
    }
    return {};
}

// Replaces or, with a null replacement, deletes. When it works through the file, user_ becomes a
// newly read list, so pointers to the untouched materials end as well.
std::string ZMaterialDataBase::ChangeUserMaterial(MaterialType type, const std::string& name,
                                                  std::unique_ptr<ZMatBase> replacement) {
    if (file_.empty()) {
        Replace(user_, type, name, std::move(replacement));
        return {};
    }
    try {
        // Another running program may have changed the file since it was read.
        MaterialList materials = ReadMaterials(file_);
        Replace(materials, type, name, std::move(replacement));
        WriteMaterials(file_, materials);
        // Reached only after writing has succeeded; an exception before this leaves user_ as it
        // was.
        user_ = std::move(materials);
    } catch (const FileError& error) {
        return error.what();
    }
    return {};
}

}  // namespace appframe
