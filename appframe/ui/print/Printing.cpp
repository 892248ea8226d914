/*
 * Sends the pages of a finished layout to a printer or into a PDF file. PrintPages picks the pages
 * in the printer's range, puts them in order and repeats them for copies, then either paints them
 * on the printer or, if it prints into a PDF file, saves them through SavePdf, which WritePdf uses
 * too. Page lists hold pointers into the layout, which must therefore stay unchanged until
 * painting ends.
 */
#include "appframe/ui/print/Printing.h"

#include <QBuffer>
#include <QPageRanges>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <optional>

#include "appframe/core/Files.h"
#include "appframe/ui/print/PagePainter.h"

namespace appframe {
namespace {

using PageList = std::vector<const Page*>;

PageList PagesInRanges(const DocumentLayout& layout, const QPageRanges& ranges) {
    PageList pages;
    for (int number = 1; const Page& page : layout.pages) {
        // An empty range stands for the whole document.
        if (ranges.isEmpty() || ranges.contains(number)) pages.push_back(&page);
        ++number;
    }
    return pages;
}

// For a printer that cannot make the copies itself.
PageList WithCopies(const PageList& pages, int copies, bool collate) {
    PageList repeated;
    // For pages A, B, C and two copies, collating gives A B C A B C, otherwise A A B B C C. An
    // empty list skips the loop, so there is no division by zero.
    for (std::size_t i = 0; i < pages.size() * copies; ++i)
        repeated.push_back(pages[collate ? i % pages.size() : i / copies]);
    return repeated;
}

bool Paint(const PageList& pages, QPagedPaintDevice& device) {
    QPainter painter;
    if (pages.empty() || !painter.begin(&device)) return false;
    painter.scale(PixelsPerPaperUnit(device.logicalDpiX()), PixelsPerPaperUnit(device.logicalDpiY()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Starting the painter already opens the first page, so a new one is requested only
        // between pages.
        if (i > 0 && !device.newPage()) return false;
        PaintPage(painter, *pages[i]);
    }
    return painter.end();
}

// A file is written whole or not at all, as every file that we write.
void SavePdf(const PageList& pages, const std::filesystem::path& file, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    // Paint ends the painter before it returns, which completes the PDF in the buffer; only then
    // may the bytes be saved.
    if (!Paint(pages, writer)) {
        throw FileError("Die PDF-Datei „" + file.string() + "“ konnte nicht erzeugt werden.");
    }
    SaveFileSafely(file, std::string_view(buffer.data().constData(), buffer.data().size()));
}

// What a print dialog's "print to file" leaves in the printer.
std::optional<std::filesystem::path> OutputFile(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return std::nullopt;
    return std::filesystem::path(printer.outputFileName().toStdString());
}

}  // namespace

void PreparePrinter(QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
}

bool PrintPages(const DocumentLayout& layout, QPrinter& printer) {
    // Repeated because a dialog may have changed the paper since the first call.
    PreparePrinter(printer);
    PageList pages = PagesInRanges(layout, printer.pageRanges());
    // Reversed before the copies are made, so that each collated copy runs from the last page to
    // the first.
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(pages);
    if (!printer.supportsMultipleCopies()) pages = WithCopies(pages, printer.copyCount(), printer.collateCopies());
    if (pages.empty()) return false;
    if (const auto file = OutputFile(printer)) {
        SavePdf(pages, *file, printer.docName());
        return true;
    }
    return Paint(pages, printer) && printer.printerState() != QPrinter::Error;
}

void WritePdf(const DocumentLayout& layout, const std::filesystem::path& file, const std::string& title) {
    if (layout.pages.empty()) throw FileError("Das Dokument enthält keine Seite, die gedruckt werden könnte.");
    SavePdf(PagesInRanges(layout, {}), file, QString::fromStdString(title));
}

}  // namespace appframe
