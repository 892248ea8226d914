/*
 * Checks how a project folder becomes a list of positions, and how position changes and stations
 * are written back, using real files in a temporary folder. Tests place an index or report files,
 * build a CProjekt, and compare its positions or the raw index text. A CProjekt keeps the
 * positions found when it was built, whereas UpdateVeltrazFile edits the index as it stands on
 * disk at the time of the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "appframe/core/Files.h"
#include "appframe/projects/CProjektmanager.h"
#include "tests/support/Folders.h"

namespace appframe {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Projects : public testing::Test {
protected:
    Projects() { fs::create_directories(folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    std::string Index() const {
        const auto bytes = ReadWholeFile(folder / "projekt.ini");
        return {bytes.begin(), bytes.end()};
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        const CProjekt project(folder);
        for (const CPosition& position : project.GetPositions()) names.push_back(position.GetName());
        return names;
    }

    // Declared before folder, whose initialiser uses it.
    testsupport::TemporaryFolder data;
    fs::path folder = data / "Projekte" / "Schule";
};

TEST_F(Projects, ListsTheIndexAndThenUnlistedReports) {
    Write("projekt.ini",
          "\xEF\xBB\xBF[Projekt]\r\nNummer = 17\r\n[Position]\r\nName=Südbau\r\nDatei=S\r\nKenner=B.1\r\n"
          "Dateien=110\r\nBild=   7\r\n");
    // S is in the index and must not appear twice, A.301 adds no second position for A, and the
    // folder C.300 is not a report.
    for (const char* file : {"S.300", "B.300", "A.300", "A.301"}) Write(file, "");
    fs::create_directory(folder / "C.300");

    const CProjekt project(folder);
    EXPECT_EQ(project.GetIdentifier(), "17");
    EXPECT_THAT(project.GetPositions(),
                ElementsAre(CPosition{"Südbau", "S", "B.1", "110", "   7"}, CPosition{"A", "A", "F.112", "001"},
                            CPosition{"B", "B", "F.112", "001"}));
    EXPECT_EQ(project.GetReportPath(project.GetPositions()[0]), folder / "S.300");
}

TEST_F(Projects, AFileStringCannotLeadOutOfTheProject) {
    Write("projekt.ini",
          "[Position]\nDatei=../other/A\n[Position]\nDatei=/etc/passwd\n[Position]\nDatei=..\\A\n"
          "[Position]\nName=no file\n[Position]\nDatei=inside\n");
    EXPECT_THAT(Names(), ElementsAre("inside"));
}

TEST_F(Projects, UpdatingAPositionKeepsTheRestOfTheIndex) {
    Write("projekt.ini", "; by hand\n[Position]\nDatei=A\nVermerk=neu\nFarbe=rot\n");
    Write("B.300", "");
    const CProjekt project(folder);
    std::ofstream(folder / "projekt.ini", std::ios::app) << "[Position]\nDatei=Later\n";

    for (CPosition position : project.GetPositions()) {
        position.note.clear();
        EXPECT_TRUE(CProjektmanager::UpdateVeltrazFile(project, position));
    }
    // B has no section in the index, so its update succeeds without adding one.
    EXPECT_EQ(Index(), "; by hand\n[Position]\nDatei=A\nVermerk=\nFarbe=rot\n[Position]\nDatei=Later\n");
}

TEST_F(Projects, AnIndexThatCannotBeWrittenIsReportedWithoutAnException) {
    Write("A.300", "");
    const CProjekt project(folder);
    CPosition position = project.GetPositions().at(0);
    position.note = "changed";
    // A folder of that name makes reading and writing fail even for a user to whom file
    // permissions do not apply.
    fs::create_directory(folder / "projekt.ini");
    EXPECT_FALSE(CProjektmanager::UpdateVeltrazFile(project, position));
    EXPECT_THROW(CProjekt{folder}, FileError);
}

TEST_F(Projects, StationsAreRemembered) {
    const fs::path standard = data / "Projekte";
    CProjektmanager manager(data.Path());
    EXPECT_THAT(CProjektmanager::GetProjectFolders(standard), ElementsAre(folder));
    // Without an index the identifier falls back to the name of the parent folder.
    EXPECT_EQ(CProjekt(folder).GetIdentifier(), "Projekte");

    // The trailing slash must not make a second station.
    manager.AddStation(data / "Büro/");
    manager.AddStation(data / "Büro");
    manager.AddStation(data / "Archiv");
    EXPECT_THAT(CProjektmanager(data.Path()).GetStations(), ElementsAre(standard, data / "Büro", data / "Archiv"));
    EXPECT_THAT(CProjektmanager::GetProjectFolders(data / "Büro"), ElementsAre());

    manager.RemoveStation(data / "Büro");
    manager.RemoveStation(standard);
    EXPECT_THAT(CProjektmanager(data.Path()).GetStations(), ElementsAre(standard, data / "Archiv"));
}

}  // namespace
}  // namespace appframe
