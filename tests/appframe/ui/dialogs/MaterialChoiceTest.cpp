/*
 * Runs the dialog for choosing a material, and the one for defining own materials on top of it,
 * and checks which material comes back. The fixture points the program's default data path to a
 * temporary folder for the length of each test, so own materials last from one dialog to the next
 * within a test but not beyond it. Run returns the chosen material, or null after Cancel.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "appframe/core/ZOpranoControlValues.h"
#include "appframe/ui/dialogs/materials/ZMatDlg.h"
#include "tests/support/Folders.h"
#include "tests/support/widgets/Controls.h"

namespace appframe {
namespace {

using namespace testsupport;
using testing::ElementsAre;

class MaterialChoice : public testing::Test {
public:
    MaterialChoice(const MaterialChoice&) = delete;
    MaterialChoice& operator=(const MaterialChoice&) = delete;

protected:
    // The default path is shared by the whole process. The members are initialised before this
    // body runs, so previousDefault_ has caught the old path by then, and the destructor puts it
    // back before data_ is destroyed.
    MaterialChoice() { ZOpranoControlValues::setDefaultPath(data_.Path()); }
    ~MaterialChoice() override { ZOpranoControlValues::setDefaultPath(previousDefault_); }

    static std::unique_ptr<ZMatBase> Run(const ZMatBase& current, const std::function<void(QDialog&)>& work) {
        std::unique_ptr<ZMatBase> chosen;
        // Create blocks until the dialog is closed, so the work has to be handed over beforehand
        // to run while the dialog is open.
        Drive([&] { chosen = ZMatDlg::Create(current, nullptr); }, On<ZMatDlg>(work));
        return chosen;
    }

    static void Define(QDialog& choice, const char* button, const std::function<void(QDialog&)>& work) {
        Drive([&] { Click(choice, button); }, On<OwnMaterialDialog>(work));
    }

private:
    std::filesystem::path previousDefault_ = ZOpranoControlValues::getDefaultPath();
    TemporaryFolder data_;
};

TEST_F(MaterialChoice, AnOwnConcreteIsCheckedAndKept) {
    const auto chosen = Run(ZMatConcrete(), [](QDialog& choice) {
        EXPECT_EQ(TextOf(choice, "fck"), "30");
        EXPECT_FALSE(IsEnabled(choice, "delete"));
        // The grade picked here is the starting point for the new material: its effectOfAction of
        // 29 is never typed into the second dialog and yet comes back as 29e6.
        Choose(choice, "materials", "C20/25");
        EXPECT_EQ(TextOf(choice, "effectOfAction"), "29");
        Define(choice, "new", [](QDialog& own) {
            Screenshot(own, "own-concrete");
            // The refusals build on each other: once fck is valid, the complaint moves on to the
            // missing name, and then to a name that is already taken.
            Type(own, "fck", "22000");
            ExpectRefusal(own, "fck", "zwischen");
            Type(own, "fck", "22,5");
            ExpectRefusal(own, "name", "Namen");
            Type(own, "name", "C30/37");
            ExpectRefusal(own, "name", "bereits");
            Type(own, "name", "Bestand");
            Type(own, "epsC1", "4");
            // This value is refused by a message instead of at its field. The dialog stays open,
            // so the value can be corrected and OK pressed again.
            Drive([&] { PressOk(own); }, Message("εc1"));
            Type(own, "epsC1", "2");
            PressOk(own);
        });
        Screenshot(choice, "concrete-choice");
        PressOk(choice);
    });
    ASSERT_TRUE(chosen);
    // Fields and material differ in scale: 22,5 in the field is stored as 22500, and 28e3 stands
    // for 28.
    EXPECT_EQ(dynamic_cast<ZMatConcrete&>(*chosen).fck, 22500);
    EXPECT_EQ(chosen->effectOfAction, 29e6);

    // A second dialog finds the own material in the stored data and lists it last, marked as own.
    EXPECT_FALSE(Run(*chosen, [](QDialog& choice) {
        EXPECT_EQ(EntriesOf(choice, "materials").back(), "Bestand (eigenes)");
        EXPECT_EQ(TextOf(choice, "fck"), "22.5");
        PressCancel(choice);
    }));
}

TEST_F(MaterialChoice, AnOwnSteelCanBeRenamedAndDeleted) {
    Run(ZMatConcreteSteel(), [](QDialog& choice) {
        // The same steps first create the steel and then rename it. A change must replace the
        // entry, so "BSt 420" may not remain beside "BSt III" in the list.
        for (const auto& step : {std::pair("new", "BSt 420"), std::pair("change", "BSt III")}) {
            Define(choice, step.first, [&](QDialog& own) {
                Type(own, "name", step.second);
                Choose(own, "ductility", "normal");
                Screenshot(own, "own-steel");
                PressOk(own);
            });
        }
        EXPECT_THAT(EntriesOf(choice, "materials"), ElementsAre("BSt 500 S", "BSt 500 M", "BSt III (eigenes)"));
        EXPECT_EQ(TextOf(choice, "ductility"), "normal");
        Screenshot(choice, "steel-choice");
        Drive([&] { Click(choice, "delete"); }, Message("BSt III", QMessageBox::Yes));
        EXPECT_THAT(EntriesOf(choice, "materials"), ElementsAre("BSt 500 S", "BSt 500 M"));
        PressCancel(choice);
    });
}

TEST_F(MaterialChoice, TheDocumentsOwnValuesAreNotExchangedForThoseOfANamesake) {
    ZMatConcrete fromDocument;
    fromDocument.setName("C30/37");
    // The listed C30/37 has an fck of 30. Confirming without a change must return the document's
    // 28, even though the names are equal.
    fromDocument.fck = 28e3;
    const auto chosen = Run(fromDocument, PressOk);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dynamic_cast<ZMatConcrete&>(*chosen).fck, 28e3);
}

TEST_F(MaterialChoice, NorIsTheDuctilityOfTheDocumentsSteel) {
    // The first run fetches a listed steel, so that afterwards nothing but its ductility differs
    // from the entry of the same name.
    const auto standard = Run(ZMatConcreteSteel(), PressOk);
    ASSERT_TRUE(standard);
    auto& fromDocument = dynamic_cast<ZMatConcreteSteel&>(*standard);
    ASSERT_EQ(fromDocument.ductility, Ductility::High);
    fromDocument.ductility = Ductility::Normal;
    const auto chosen = Run(fromDocument, PressOk);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(dynamic_cast<ZMatConcreteSteel&>(*chosen).ductility, Ductility::Normal);
}

TEST_F(MaterialChoice, ADamagedDatabaseIsReportedAndTheStandardGradesRemain) {
    std::ofstream(ZMaterialDataBase::DefaultFile()) << "damaged";
    // The damage costs one message, after which the dialog still opens and OK still returns a
    // material.
    Drive([] { EXPECT_TRUE(ZMatDlg::Create(ZMatConcrete(), nullptr)); }, Message("cmatdat"), On<ZMatDlg>(PressOk));
}

}  // namespace
}  // namespace appframe
