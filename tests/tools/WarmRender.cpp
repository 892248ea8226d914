// warm-render IN.300 OUT.pdf: reads a report and prints its forms. Exits 0, or 1 with a message on standard error.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <iostream>

#include "appframe/ui/print/Printing.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "warm/forms/CWarmeschutzDoc.h"

using namespace appframe;

namespace {

void Render(const std::filesystem::path& report, const std::filesystem::path& pdf) {
    LoadResourceLibrary("heatprint");
    LoadResourceLibrary("heatinput");

    warm::CWarmeschutzDoc document(QtTextMeasurer::Instance());
    // A report that cannot be read ends here with its message, before the PDF is begun.
    if (const auto failure = document.ReadReportFile(report)) throw std::runtime_error(LoadText(*failure));
    warm::FormPages& forms = document.GetForms();
    forms.InsertFormSection();
    // The sections are inserted and refreshed before the layout is taken for the PDF.
    forms.RefreshSections();
    WritePdf(forms.GetLayout(), pdf, forms.GetPageHead().position);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: warm-render EINGABE.300 AUSGABE.pdf\n";
        return 1;
    }
    const std::filesystem::path report = argv[1];
    const std::filesystem::path pdf = argv[2];

    // Must be set before the QGuiApplication is made, which chooses its platform then; "offscreen"
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false");  // about the desktop that is not there
    const QGuiApplication application(argc, argv);
    try {
        // The document lives only inside Render, so it is gone before the application that its
        // text measurer may rely on.
        Render(report, pdf);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
