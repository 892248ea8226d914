/*
 * Drives the main frame through its own actions, dialogs and mouse events, and reads back what its
 * pages or a PDF say. What cannot be operated throws, so that a test does not pass without having
 * done anything.
 */
#include "tests/support/frame/Frame.h"

#include <QFileDialog>
#include <QProcess>
#include <QTest>

namespace testsupport {

using namespace appframe;

void Trigger(ZMDIFrameWnd& frame, CommandId command) {
    QAction& action = frame.GetAction(command);
    if (!action.isEnabled()) throw std::runtime_error("Disabled: " + action.text().toStdString());
    action.trigger();
}

ModalStep ChoosingFile(const std::filesystem::path& file) {
    // The path is captured by value because the step runs after this function has returned.
    return On<QFileDialog>([file](QDialog& dialog) {
        Find<QLineEdit>(dialog, "fileNameEdit").setText(QString::fromStdString(file.string()));
        dialog.accept();
    });
}

void DoubleClick(ZPageView& view, int section, std::optional<int> elementType) {
    const CursorData wanted{section, elementType};
    for (int page = 0; page < view.GetPageCount(); ++page) {
        const Page& sheet = view.GetPages().GetLayout().pages[page];
        for (const auto& [box, data] : sheet.regions) {
            const ZDPOINT centre{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
            const std::optional<CursorData> hit = sheet.GetCursorData(centre);
            // For an element the hit test must find it at the centre too; where another region
            // covers that point, the click would reach the wrong one.
            if (data != wanted || (elementType && hit != wanted)) continue;
            // Scrolling comes first, since it changes where the page point lies in the viewport.
            view.ScrollTo({page, centre.y});
            const QPoint point = view.MapFromPage(page, centre).toPoint();
            return Guarded([&] { QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point); });
        }
    }
    throw std::runtime_error("Nothing to double-click in section " + std::to_string(section));
}

std::string ShownText(ZPageView& view) {
    std::string text;
    for (const Page& page : view.GetPages().GetLayout().pages) {
        for (const TextMark& mark : page.picture.texts) text += mark.text + '\n';
    }
    return text;
}

std::string PdfText(const std::filesystem::path& file) {
    QProcess reader;
    // The final "-" sends the text to standard output.
    reader.start("pdftotext", {"-layout", QString::fromStdString(file.string()), "-"});
    EXPECT_TRUE(reader.waitForFinished());
    return reader.readAllStandardOutput().toStdString();
}

}  // namespace testsupport
