/*
 * Checks the standard materials and the handling of a user's own ones, in memory and in the file.
 * A database is opened with Init, changed with SaveUserMaterial and DeleteUserMaterial, and opened
 * again to see what the file holds. These calls report trouble as a text, which is empty on
 * success, whereas reading a damaged material through Serialize throws. Values are set in N/mm²
 * but kept in kN/m², so the expectations differ from the inputs by a factor of 1000.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "appframe/core/Files.h"
#include "appframe/core/ZOpranoControlValues.h"
#include "appframe/materials/ZMaterialDataBase.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Folders.h"

namespace appframe {
namespace {

using testing::HasSubstr;
using testsupport::TemporaryFolder;

// SetValue converts the unit: 55 N/mm² is stored in the field as 55000 kN/m².
ZMatConcrete OwnConcrete(std::string name, double fck = 55) {
    ZMatConcrete concrete;
    concrete.setName(std::move(name));
    concrete.SetValue("fck", fck);
    return concrete;
}

// A file that does not exist yet is no error here; the database then starts with the standard
// materials alone.
ZMaterialDataBase Opened(const std::filesystem::path& file) {
    ZMaterialDataBase dataBase;
    EXPECT_EQ(dataBase.Init(file), "");
    return dataBase;
}

// The tables of ENV 1992-1-1 are its equations 3.2 to 3.5, rounded.
TEST(Materials, ConcreteGradesFollowTheFormulasOfTheStandard) {
    const ZMaterialDataBase dataBase;
    const auto grades = dataBase.GetMaterials(MaterialType::Concrete);
    ASSERT_EQ(grades.size(), 9u);
    for (const ZMatBase* grade : grades) {
        SCOPED_TRACE(grade->getName());
        const auto& concrete = dynamic_cast<const ZMatConcrete&>(*grade);
        // Without its first letter "C30/37" becomes "30/37", and stod stops at the slash with 30.
        const double fck = std::stod(concrete.getName().substr(1));
        const double fctm = 0.3 * std::pow(fck, 2.0 / 3);
        EXPECT_EQ(concrete.fck / 1e3, fck);
        EXPECT_NEAR(concrete.fctm / 1e3, fctm, 0.05);
        EXPECT_NEAR(concrete.fctk005 / 1e3, 0.7 * fctm, 0.06);
        EXPECT_NEAR(concrete.fctk095 / 1e3, 1.3 * fctm, 0.06);
        // The factor 1e6 leads from kN/m² to kN/mm²: for C30/37 the formula gives 9.5 · ∛38, about
        // 31.9.
        EXPECT_NEAR(concrete.effectOfAction / 1e6, 9.5 * std::cbrt(fck + 8), 0.5);  // whole numbers from C40/50 on
        EXPECT_EQ(concrete.CheckValues(), "");
        EXPECT_FALSE(concrete.getUserDefinition());
    }
}

TEST(Materials, DefaultsNeedNoFile) {
    const TemporaryFolder folder;
    ZOpranoControlValues::setDefaultPath(folder / "missing");
    EXPECT_EQ(ZMaterialDataBase::DefaultFile(), folder / "missing" / "cmatdat");
    const ZMaterialDataBase dataBase = Opened(ZMaterialDataBase::DefaultFile());
    // The path is shared by the whole process, so it is put back before anything else can depend
    // on it.
    ZOpranoControlValues::setDefaultPath({});

    EXPECT_EQ(dataBase.getDefaultMaterial("Beton")->getName(), "C30/37");
    EXPECT_EQ(dataBase.getDefaultMaterial("Betonstahl")->getName(), "BSt 500 S");
    EXPECT_EQ(dataBase.getDefaultMaterial("Holz"), nullptr);
    EXPECT_EQ(ZMatConcreteSteel().getName(), "No Name");
    EXPECT_EQ(ZMatConcreteSteel().CheckValues(), "");
}

TEST(Materials, OwnMaterialsAreKeptReplacedAndDeleted) {
    const TemporaryFolder folder;
    const auto file = folder / "new" / "cmatdat";
    ZMaterialDataBase first = Opened(file);
    // Opened before the first save, as in a second running program, so this object's own list does
    // not contain the steel that "first" stores below.
    ZMaterialDataBase second = Opened(file);

    ZMatConcreteSteel steel;
    steel.setName("Altbau");
    steel.ductility = Ductility::Normal;
    steel.SetValue("fyk", 420);
    EXPECT_EQ(first.SaveUserMaterial(steel), "");
    // A name has to be unique only within its type, so this concrete and the steel "Altbau" exist
    // side by side.
    EXPECT_EQ(second.SaveUserMaterial(OwnConcrete("Altbau", 17)), "");
    // Same type and same name: this replaces the entry. "later" therefore finds nine standard
    // grades and one own concrete, with 18 and not 17.
    EXPECT_EQ(second.SaveUserMaterial(OwnConcrete("Altbau", 18)), "");

    ZMaterialDataBase later = Opened(file);
    ASSERT_EQ(later.GetMaterials(MaterialType::Concrete).size(), 10u);
    const auto& concrete = dynamic_cast<const ZMatConcrete&>(*later.GetMaterials(MaterialType::Concrete).back());
    EXPECT_EQ(concrete.fck, 18e3);
    EXPECT_TRUE(concrete.getUserDefinition());
    const auto* kept = dynamic_cast<const ZMatConcreteSteel*>(later.Find(MaterialType::ConcreteSteel, "Altbau"));
    ASSERT_NE(kept, nullptr) << "the second program must not drop what the first has saved";
    EXPECT_EQ(kept->fyk, 420e3);
    EXPECT_EQ(kept->ductility, Ductility::Normal);

    EXPECT_EQ(later.DeleteUserMaterial(MaterialType::Concrete, concrete.getName()), "");
    // A standard grade cannot be deleted, and the refusal comes back as a message.
    EXPECT_NE(later.DeleteUserMaterial(MaterialType::Concrete, "C30/37"), "");
    EXPECT_EQ(Opened(file).GetMaterials(MaterialType::Concrete).size(), 9u);
}

TEST(Materials, UnusableNamesAndValuesAreRefused) {
    ZMaterialDataBase dataBase;
    // Under the name of a standard grade, other values would pass for that grade's.
    for (const char* name : {"", " ", "No Name", "C30/37", "C30/37 ", "γ-Beton"}) {
        EXPECT_NE(dataBase.SaveUserMaterial(OwnConcrete(name)), "") << name;
    }
    // 30000 is what 30 N/mm² amounts to in kN/m², so a value entered in the wrong unit is refused.
    // The message has to name the value at fault.
    for (double fck : {0.0, 30000.0, std::nan("")}) {
        EXPECT_THAT(dataBase.SaveUserMaterial(OwnConcrete("B", fck)), HasSubstr("fck"));
    }
    EXPECT_EQ(dataBase.GetMaterials(MaterialType::Concrete).size(), 9u);

    ZMatConcrete concrete;
    concrete.epsC1 = 3.6;
    EXPECT_THAT(concrete.CheckValues(), HasSubstr("εc1"));
    for (double epsUk : {2.4, 51.0}) {
        ZMatConcreteSteel steel;
        steel.epsUk = epsUk;
        EXPECT_THAT(steel.CheckValues(), HasSubstr("εuk"));
    }
}

TEST(Materials, ADamagedFileIsReportedAndNeverOverwritten) {
    const TemporaryFolder folder;
    const auto file = folder / "cmatdat";
    ASSERT_EQ(Opened(file).SaveUserMaterial(OwnConcrete("B 55")), "");
    Bytes bytes = ReadWholeFile(file);
    bytes.pop_back();
    SaveFileSafely(file, bytes);

    ZMaterialDataBase dataBase;
    EXPECT_THAT(dataBase.Init(file), HasSubstr("cmatdat"));
    EXPECT_EQ(dataBase.GetMaterials(MaterialType::Concrete).size(), 9u);
    // Init could not read the user's materials. Saving now would replace them with the little that
    // is in memory, so the database must refuse and leave the file byte for byte as it is.
    EXPECT_NE(dataBase.SaveUserMaterial(OwnConcrete("B 65")), "");
    EXPECT_EQ(ReadWholeFile(file), bytes);
}

// A stored material with values that its dialog refuses, as a fuzzer wrote one into a column's file.
TEST(Materials, AStoredMaterialWithValuesThatItsDialogRefusesIsDamaged) {
    ZMatConcrete concrete = OwnConcrete("B 55");
    ArchiveWriter writer;
    concrete.Serialize(writer);
    ZMatConcrete read;
    // The sound round trip comes first, so that the refusal further down can be due only to the
    // changed value.
    ArchiveReader sound(writer.Data());
    read.Serialize(sound);
    EXPECT_EQ(read.fck, concrete.fck);

    // Written straight to the field, past the conversion and checks of the dialog's way in.
    // Storing it raises no complaint; the values are checked on reading.
    concrete.fck = 6e-36;  // kN/m²
    ArchiveWriter damaged;
    concrete.Serialize(damaged);
    ArchiveReader reader(damaged.Data());
    try {
        read.Serialize(reader);
        // Reached only if nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "read without complaint";
    } catch (const DamagedFile& damage) {
        EXPECT_THAT(damage.what(), HasSubstr("Das Material \"B 55\" ist unbrauchbar. Druckfestigkeit fck"));
        EXPECT_THAT(damage.what(), HasSubstr("Gelesen: Druckfestigkeit fck = 6e-39 N/mm²."));
    }
}

TEST(Materials, AFailedSaveIsReportedAndAddsNothing) {
    const TemporaryFolder folder;
    ZMaterialDataBase dataBase = Opened(folder / "cmatdat");
    // The limit lasts as long as fullDisk, so the lambda lifts it before the results are checked.
    const std::string message = [&] {
        const testsupport::FileSizeLimit fullDisk(10);
        return dataBase.SaveUserMaterial(OwnConcrete("B 55"));
    }();
    EXPECT_NE(message, "");
    // A material that is not in the file must not stay in memory either, or it would vanish at the
    // next start.
    EXPECT_EQ(dataBase.Find(MaterialType::Concrete, "B 55"), nullptr);
}

}  // namespace
}  // namespace appframe
