// colapp-render IN.stu OUT.pdf: loads a column, calculates it with its stored selection of combinations, or with all
// when it has none, and prints it. Exits 0, or 1 with a message on standard error. Results that do not prove the design
// are printed all the same, and what they fail is written to standard output. A calculation that fails is printed too,
// with its message where the results would begin, and exits 1.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <iostream>

#include "appframe/core/Format.h"
#include "appframe/core/PrivateWorkingFolder.h"
#include "appframe/ui/print/Printing.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "colapp/calculation/Calculation.h"
#include "colapp/model/results/Finding.h"
#include "resources/colinput/Calculation.h"
#include "resources/colinput/Shell.h"
#include "tests/support/printed/PrintedColumn.h"

using namespace appframe;
using namespace colapp;
using testsupport::PrintedColumn;

namespace {

void Load(PrintedColumn& column, const std::filesystem::path& file) {
    column.document.Load(file);
    // The program would go on with a new document in the place of a file that is too old.
    if (!column.messages.empty()) throw std::runtime_error(column.messages.front());
}

// Whether the calculation ran; a run that failed is printed all the same, since its printout says why.
bool Calculate(PrintedColumn& column) {
    const std::optional<TextId> missing = FindMissingStep(column.document);
    if (missing && missing != text::CombinationsMissing) throw std::runtime_error(LoadText(*missing));

    const RunEnd end = column.Calculate();
    if (end == RunEnd::NothingSelected) throw std::runtime_error(LoadText(text::NoCombinationSelected));
    if (end == RunEnd::Failed) return false;
    if (end != RunEnd::Succeeded) throw std::runtime_error(column.document.GetCalcMessage());
    return true;
}

void Render(const std::filesystem::path& file, const std::filesystem::path& pdf) {
    LoadResourceLibrary("colprint");
    LoadResourceLibrary("colinput");

    const PrivateWorkingFolder workingFolder;
    PrintedColumn column(QtTextMeasurer::Instance());
    Load(column, file);
    const bool calculated = Calculate(column);
    const std::string position = column.pages.GetPageHead().position;
    WritePdf(column.pages.GetLayout(), pdf, position);
    if (!calculated) throw std::runtime_error(column.document.GetCalcMessage());
    if (const std::vector<Finding> findings = ReadFindings(column.document.GetCalcMessage()); !findings.empty()) {
        std::cout << Format(NoticeOf(OverallKind(findings)), position) << '\n';
        const std::string message = FindingsMessage(findings);
        for (std::string_view line : MessageLines(message)) std::cout << line << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: colapp-render EINGABE.stu AUSGABE.pdf\n";
        return 1;
    }
    const std::filesystem::path file = argv[1];
    const std::filesystem::path pdf = argv[2];

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");  // about the desktop that is not there
    const QGuiApplication application(argc, argv);
    try {
        Render(std::filesystem::absolute(file), std::filesystem::absolute(pdf));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
