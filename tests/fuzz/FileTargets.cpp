// The targets that hand their input to a reader as a file, as the programs read it.

#include <algorithm>
#include <cmath>

#include "appframe/core/Archive.h"
#include "appframe/core/Files.h"
#include "appframe/projects/CProjekt.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"
#include "tests/fuzz/Faults.h"
#include "tests/support/kernel/KernelColumn.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "tests/support/printed/PrintedColumn.h"
#include "warm/forms/CWarmeschutzDoc.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;

namespace fuzz {
namespace {

// Writes the input as the file of that name in the workplace.
std::filesystem::path AsFile(std::string_view name, Input input) {
    const auto file = Workplace() / name;
    SaveFileSafely(file, input);
    return file;
}

// A cantilever of 3 m in four parts under a head load with a push, bent in both planes, as the damaged-input test
// builds it; its one segment takes the section of that number from the block's section table.
void RunCantilever(const KernelColumn& filled, int section) {
    KernelColumn column = filled;
    column.Segment(3, 4).Cantilever().HeadLoad("V ", 0, 600).HeadLoad("H ", 10, 10).Plane('S');
    column.block.segmentSection[0] = static_cast<std::int16_t>(section);
    RunKernel(column.block);
}

}  // namespace

void ColumnFile(Input input) {
    const auto file = AsFile("Position.stu", input);
    PrintedColumn column(PlainMeasurer::Instance());
    try {
        column.document.Load(file);
    } catch (const DamagedFile&) {
        return;
    } catch (const FileError&) {
        return;
    }
    column.FollowInput();
    column.Calculate();
    const DocumentLayout& layout = column.pages.GetLayout();
    if (layout.pages.empty()) Report("a loaded column prints no page");
    const Texts printed = TextsOf(layout);
    CheckCharacters(printed);
    CheckNumbers(printed, input);
    CheckCharacters(column.messages);
    CheckNumbers(column.messages, input);

    // What is saved reads back as it was saved.
    const auto saved = column.document.ToBytes();
    PrintedColumn reread(PlainMeasurer::Instance());
    try {
        reread.document.FromBytes(saved);
    } catch (const DamagedFile& damaged) {
        Report(std::string("a saved column cannot be read back: ") + damaged.what());
    }
    if (reread.document.ToBytes() != saved) Report("a saved column reads back changed");
}

void ReportFile(Input input) {
    const auto file = AsFile("Position.300", input);
    warm::CWarmeschutzDoc document(PlainMeasurer::Instance());
    document.CreateDefaultRecords();
    document.GetForms().InsertFormSection();
    const auto message = document.ReadReportFile(file);
    document.GetForms().RefreshSections();
    const DocumentLayout& layout = document.GetForms().GetLayout();
    // A report with no record at all leaves no sheet; one that breaks after some keeps theirs.
    if (layout.pages.empty() != document.GetRecords().empty()) Report("the sheets are not those of the records");
    if (!message && layout.pages.empty()) Report("a report read without a message shows no sheet");
    // warm computes nothing: it prints the report's characters as they stand, a "nan" as well.
    CheckCharacters(TextsOf(layout));
}

void SectionLibrary(Input input) {
    const auto file = AsFile("Querschnitte.qsb", input);
    ZPLRQuerschnittDataBasa library;
    try {
        library.Load(file);
    } catch (const DamagedFile&) {
        return;
    } catch (const FileError&) {
        return;
    }
    library.Save(Workplace() / "Gespeichert.qsb");
    ZPLRQuerschnittDataBasa reread;
    try {
        reread.Load(Workplace() / "Gespeichert.qsb");
    } catch (const DamagedFile& damaged) {
        Report(std::string("a saved library cannot be read back: ") + damaged.what());
    }
    reread.Save(Workplace() / "Wieder gespeichert.qsb");
    if (ReadWholeFile(Workplace() / "Wieder gespeichert.qsb") != ReadWholeFile(Workplace() / "Gespeichert.qsb")) {
        Report("a saved library reads back changed");
    }

    SCrossSections sections;
    sections.AppendFromDataBasa(library);
    int inUse = 0;
    for (const auto& section : sections.GetArray()) {
        std::vector<std::string> messages;
        if (!section->Validate(messages) || inUse == colsolver::kMaxSections) continue;
        for (const double value :
             {section->GetArea(), section->GetIx(), section->GetIy(), section->GetSizeX(), section->GetSizeY()}) {
            if (!std::isfinite(value)) Report("a section passes the input check with a value that is no number");
        }
        section->SetInUse(true);
        ++inUse;
    }
    sections.Renumber();
    KernelColumn column;
    if (sections.FillKernelBlock(column.block) != FillOutcome::Filled) return;
    for (int section = 1; section <= column.block.sectionCount; ++section) RunCantilever(column, section);
}

void PolygonCatalogue(Input input) {
    AsFile(colsolver::kPolygonCatalogName, input);
    for (int number = 1; number <= 3; ++number) RunCantilever(KernelColumn().Polygon(number), 1);
}

void ProjectIndex(Input input) {
    const auto project = Workplace() / "Station" / "Projekt";
    std::filesystem::create_directories(project);
    SaveFileSafely(project / "Wohnhaus.300", "");
    AsFile("Station/Projekt/projekt.ini", input);
    try {
        const CProjekt read(project);
        for (const CPosition& position : read.GetPositions()) {
            const auto relative = std::filesystem::relative(read.GetReportPath(position), project);
            if (relative.empty() || *relative.begin() == ".." || relative.has_parent_path()) {
                Report("a position's report lies outside its project: " + position.fileString);
            }
        }
        // As warm does once it has read a position's report.
        for (CPosition position : read.GetPositions()) {
            position.note.clear();
            read.WritePosition(position);
            const CProjekt reread(project);
            const auto& positions = reread.GetPositions();
            const auto found = std::ranges::find(positions, position.fileString, &CPosition::fileString);
            if (found == positions.end() || *found != position) {
                Report("the index does not give back the position written into it: " + position.fileString);
            }
            if (positions.size() != read.GetPositions().size()) Report("writing a position changes their number");
        }
    } catch (const FileError&) {
        return;
    }
}

}  // namespace fuzz
