/*
 * Opens a position by way of three dependent lists: stations hold projects, and projects hold
 * positions. The test builds report files in a temporary data folder, adds a second station
 * through the file chooser, and then opens another dialog to see that the last choice is
 * remembered.
 */
#include <gmock/gmock.h>

#include <QFileDialog>
#include <fstream>

#include "appframe/ui/dialogs/ZV_OpenPosition.h"
#include "tests/support/Folders.h"
#include "tests/support/widgets/Controls.h"

namespace appframe {
namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using testing::ElementsAre;

// Filters single positions only: the project Hof stays in the list although its one position is
// hidden.
class WithoutGarages : public ZV_OpenPosition {
    bool IsListed(const CPosition& position) const override { return position.GetName() != "Garage"; }
};

TEST(OpenPosition, ChoosesThroughStationsProjectsAndPositions) {
    const TemporaryFolder data;
    const fs::path previousDefault = ZOpranoControlValues::getDefaultPath();
    ZOpranoControlValues::setDefaultPath(data.Path());
    // Projekte is there as a station from the start. Büro lies beside it and can be reached only
    // after it has been added.
    for (const char* report : {"Projekte/Hof/Garage.300", "Büro/Kita/Nord.300", "Büro/Schule/Garage.300",
                               "Büro/Schule/Halle.300", "Büro/Schule/Mensa.300"}) {
        fs::create_directories((data / report).parent_path());
        std::ofstream{data / report};
    }

    WithoutGarages dialog;
    ASSERT_TRUE(RunModal(dialog, [&] {
        EXPECT_THAT(EntriesOf(dialog, "projects"), ElementsAre("Hof"));
        EXPECT_FALSE(IsEnabled(dialog, "ok"));
        // The standard station is selected here and cannot be removed.
        EXPECT_FALSE(IsEnabled(dialog, "removeStation"));
        Drive([&] { Click(dialog, "addStation"); }, On<QFileDialog>([&](QDialog& chooser) {
                  Find<QLineEdit>(chooser, "fileNameEdit").setText(Wording((data / "Büro").string()));
                  chooser.accept();
              }));
        Choose(dialog, "projects", "Schule");
        EXPECT_THAT(EntriesOf(dialog, "positions"), ElementsAre("Halle", "Mensa"));
        Choose(dialog, "positions", "Mensa");
        Screenshot(dialog, "open-position");
        PressOk(dialog);
    }));
    EXPECT_EQ(dialog.GetProject().GetReportPath(dialog.GetPosition()), data / "Büro/Schule/Mensa.300");

    WithoutGarages again;
    RunModal(again, [&] {
        // Nothing has been chosen in this dialog yet: station and project come from the previous
        // one.
        EXPECT_THAT(EntriesOf(again, "positions"), ElementsAre("Halle", "Mensa"));
        Click(again, "removeStation");
        EXPECT_THAT(EntriesOf(again, "stations"), ElementsAre("Projekte"));
        PressCancel(again);
    });
    ZOpranoControlValues::setDefaultPath(previousDefault);
}

}  // namespace
}  // namespace appframe
