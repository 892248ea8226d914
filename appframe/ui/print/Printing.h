#pragma once

#include <filesystem>
#include <string>

#include "appframe/page/DocumentLayout.h"

class QPrinter;

namespace appframe {

// Sets A4 portrait over the full sheet, as the pages bring their own margins. Call it before a print dialog or preview.
void PreparePrinter(QPrinter& printer);

// Prints the printer's page range at true size; also serves QPrintPreviewDialog::paintRequested. False when the printer
// fails or no page lies in the range. A printer that prints into a PDF file saves it as WritePdf does, and throws as
// it does.
bool PrintPages(const DocumentLayout& layout, QPrinter& printer);

// Writes an A4 PDF with real text. It needs a QGuiApplication, but no display and no printer. Throws
// FileError when there is no page or the file cannot be written; an existing file is
// then kept.
void WritePdf(const DocumentLayout& layout, const std::filesystem::path& file, const std::string& title = {});

}  // namespace appframe
