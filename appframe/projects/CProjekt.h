#pragma once

// A project is a folder. Its index "projekt.ini" lists the positions; only "Datei" is required:
//
//     [Projekt]
//     Nummer=2024-017
//
//     [Position]
//     Name=Wohnhaus Nord
//     Datei=W01
//     Kenner=F.112
//     Dateien=001
//     Bild=
//     Vermerk=neu berechnet
//
// A ".300" report that the index does not list is a position too, named after its file and with the defaults below.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace appframe {

// One calculation item of a project.
struct CPosition {
    std::string name;
    std::string fileString;        // the name of its files without their extension; never leads out of the project
    std::string kenner = "F.112";  // the kind, here a heat-protection proof
    std::string files = "001";     // a character for each of its files; the third is '1' when the report is ready
    std::string pict;              // fixed-column data of the program that calculates it
    std::string note;              // left by that program, and cleared once the report has been read

    const std::string& GetName() const { return name; }
    const std::string& GetKenner() const { return kenner; }
    const std::string& GetFiles() const { return files; }
    const std::string& GetPict() const { return pict; }

    bool operator==(const CPosition&) const = default;
};

class CProjekt {
public:
    static constexpr std::string_view kIndexName = "projekt.ini";
    static constexpr std::string_view kReportExtension = ".300";

    // Throws FileError for an index that exists but cannot be read.
    explicit CProjekt(std::filesystem::path folder);

    const std::filesystem::path& GetPath() const { return folder_; }
    std::string GetName() const { return folder_.filename().string(); }
    // The number from the index, or else the name of the station.
    const std::string& GetIdentifier() const { return identifier_; }

    // Those of the index in its order, then the unlisted reports by name.
    const std::vector<CPosition>& GetPositions() const { return positions_; }
    std::filesystem::path GetReportPath(const CPosition& position) const;

    // Enters a changed position into the index as that is now. Throws FileError.
    void WritePosition(const CPosition& position) const;

private:
    void AddUnlistedReports();

    std::filesystem::path folder_;
    std::string identifier_;
    std::vector<CPosition> positions_;
};

}  // namespace appframe
