/*
 * Prints sample documents to PDF and to images and compares what comes out with the layout they
 * were made from. Text is read back through the command line tools pdftotext and pdfinfo, and
 * geometry is measured on pixels, once from the rendered PDF and once from a page painted straight
 * into an image. The later tests cover page ranges, copies and failed writes, which must leave an
 * existing file as it was. The command line tools have to be installed, or the tests that read a
 * PDF back fail with an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "appframe/core/Files.h"
#include "appframe/page/Elements.h"
#include "appframe/ui/print/PagePainter.h"
#include "appframe/ui/print/Printing.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Folders.h"
#include "tests/support/page/SampleDocument.h"

namespace {

using namespace appframe;
using namespace testsupport;

// One paper unit is a tenth of a millimetre: 25.4 mm / 254 = 0.1 mm. At this resolution pixel
// positions and layout coordinates are the same numbers.
constexpr int kPaperUnitsPerInch = 254;

QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends here, since waitForFinished then returns false.
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed");
    return process.readAllStandardOutput();
}

QStringList PageTexts(const std::filesystem::path& pdf) {
    // pdftotext ends each page with a form feed, so the split leaves an empty part behind the last
    // page, which has to be dropped for the count to be right. A page without any text would not
    // be counted either. The option -layout keeps the cells of a table row on one line, as the row
    // pattern below needs.
    return QString(Output("pdftotext", {"-layout", pdf.c_str(), "-"})).split('\f', Qt::SkipEmptyParts);
}

// The first page with one pixel per paper unit.
QImage Rendered(const std::filesystem::path& pdf) {
    return QImage::fromData(Output("pdftoppm", {"-r", QString::number(kPaperUnitsPerInch), "-l", "1", pdf.c_str()}));
}

QImage Painted(const Page& page) {
    QImage image(static_cast<int>(page.width), static_cast<int>(page.height), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and InkOf would take dark ones for ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, page);
    return image;
}

// The rectangle around the pixels darker than grey 160. Paler ones, such as the soft rim of a
// smoothed edge, do not count, and a blank image gives a null rectangle.
QRect InkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// A form that holds only this element.
DocumentLayout SheetWith(const ZGraphicsElement& element) {
    SampleDocument sample(QtTextMeasurer::Instance());
    sample.Add("", [&](ZViewBase& view, int section) {
        auto symbol = std::make_unique<ZSymbol>();
        // A clone goes into the symbol, so the caller's element stays usable for other sheets.
        symbol->AppendGraphicElement(element.Clone());
        view.NewArea<ZSymbol2DArea>(section).Input(std::move(symbol));
    });
    // Returned by value, because the sample that made the layout ends with this function.
    return sample.Layout();
}

class Printing : public testing::Test {
protected:
    // Has to stand before the PDF's path, which is built from it; members are initialised in the
    // order of their declaration.
    TemporaryFolder folder;
    const std::filesystem::path pdf = folder / "Ausdruck.pdf";
    SampleDocument sample{QtTextMeasurer::Instance()};
};

TEST_F(Printing, MeasuresTheFontsPublishedWidthsWithBlanksAndStretch) {
    constexpr double kTableRounding = 1e-3;  // the published widths are thousandths of the em
    std::string ascii;
    for (char character = ' '; character <= '~'; ++character) ascii += character;
    for (const Font& font : {Font{}, Font{.height = 20, .bold = true, .stretch = 0.95}, Font{.face = FontFace::Mono}}) {
        for (const std::string& text : {ascii, std::string("  Stützenfuß  ")}) {
            const TextMetrics measured = QtTextMeasurer::Instance().Measure(text, font);
            const TextMetrics published = PlainMeasurer::Instance().Measure(text, font);
            // Widths are compared as a ratio and heights as a share of the font height, so one
            // tolerance suits fonts of different sizes.
            EXPECT_NEAR(measured.width / published.width, 1, kTableRounding) << text;
            EXPECT_NEAR(measured.Height() / font.height, published.Height() / font.height, 2 * kTableRounding);
        }
    }
}

TEST_F(Printing, PdfHoldsEveryRowOnceAndTheHeadOnEachA4Page) {
    sample.AddForceTable(270);
    sample.AddEveryElement();
    const DocumentLayout& layout = sample.Layout();
    WritePdf(layout, pdf, "Hallenstütze");

    EXPECT_THAT(Output("pdfinfo", {pdf.c_str()}).toStdString(), testing::HasSubstr("(A4)"));
    const QStringList pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), std::ssize(layout.pages));
    // With several pages, a head that is printed on the first page alone cannot pass.
    ASSERT_GT(pages.size(), 3);
    for (int number = 1; const QString& page : pages) {
        EXPECT_TRUE(page.contains("Pos. 7 Hallenstütze"));
        EXPECT_TRUE(page.contains(QString("Seite %1 von").arg(number++)));
        // The table's head stands on a page exactly when rows of the table do; a row is known by
        // its "/-" cells.
        EXPECT_EQ(page.contains("Maximale Werte"), page.contains("/-"));
    }
    const QString all = pages.join('\n');
    for (int point = 1; point <= 135; ++point) {
        // A row is its point, five numbers with two decimals and five cells that repeat the
        // point's number, such as "12/-" for P12. The word boundary and the blank after the number
        // keep P1 from being found in P10.
        EXPECT_EQ(all.count(QRegularExpression(QString(R"(\bP%1( +-?\d+\.\d\d){5}\s+(%1/-\s+){5})").arg(point))), 1)
            << point;
    }
    for (const char* text : {"Stützenfuß", "Wärmebedarf", "∑", "η", "Definition"})
        EXPECT_TRUE(all.contains(text)) << text;
}

TEST_F(Printing, HairlineOfOneMetreIsVisibleAndTenMillimetresLong) {
    constexpr int kLineEnds = 2;  // pixels
    const DocumentLayout layout = SheetWith(ZGraphicsElementLine(15, 25, 16, 25));
    WritePdf(layout, pdf);
    for (const QImage& image : {Rendered(pdf), Painted(layout.pages.at(0))}) {
        const QRect ink = InkOf(image);
        // One metre is drawn as 100 units. The sheet's content begins 250 units from the left and
        // 200 from the top, so the line from x = 15 starts at 1750 and lies at 2700.
        EXPECT_NEAR(ink.width(), 100, kLineEnds);
        EXPECT_NEAR(ink.left(), 250 + 1500, kLineEnds);
        EXPECT_NEAR(ink.top(), 200 + 2500, kLineEnds);
    }
}

TEST_F(Printing, StretchedAndTurnedTextCoversItsMeasuredWidthOnScreenAndPaper) {
    constexpr int kSideBearings = 6;  // pixels, of the first and last letter
    // Pairs such as AV and groups such as fi and ffi are where kerning and ligatures alter a
    // width, so a painter that sets them otherwise than the measurer would be noticed.
    ZGraphicsElementTextU text(5, 20, "Maximal zulässiger Jahres-Heizwärmebedarf AVAVAV fi fl ffi W",
                               Font{.height = 35, .bold = true, .stretch = 0.8}, TextAlign::LeftBaseline);
    // A quarter turn about the text's own anchor makes its width the height of the ink, and the
    // anchor its lower end.
    text.Rotate({5, 20}, 90);
    const DocumentLayout layout = SheetWith(text);
    WritePdf(layout, pdf);
    for (const QImage& image : {Rendered(pdf), Painted(layout.pages.at(0))}) {
        const QRect ink = InkOf(image);
        EXPECT_NEAR(ink.height(), layout.pages[0].picture.texts.at(0).metrics.width, kSideBearings);
        EXPECT_NEAR(ink.bottom(), 200 + 2000, kSideBearings);
    }
}

TEST_F(Printing, PrinterPrintsItsPageRange) {
    sample.AddForceTable(270);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf.c_str());
    printer.setFromTo(2, 3);
    ASSERT_TRUE(PrintPages(sample.Layout(), printer));
    const QStringList pages = PageTexts(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("Seite 2 von"));
    EXPECT_TRUE(pages[1].contains("Seite 3 von"));

    // A range that lies wholly behind the last page prints nothing and is told by the return
    // value, not by an exception.
    printer.setFromTo(90, 91);
    EXPECT_FALSE(PrintPages(sample.Layout(), printer));
}

TEST_F(Printing, PrinterMakesItsCopiesInTheOrderAskedFor) {
    const struct {
        bool collate;
        QPrinter::PageOrder order;
        // The page numbers in printed order for pages 2 and 3 in two copies: collated gives 2, 3,
        // 2, 3; not collated and from the last page gives 3, 3, 2, 2.
        const char* numbers;
    } cases[] = {{true, QPrinter::FirstPageFirst, "2323"}, {false, QPrinter::LastPageFirst, "3322"}};
    sample.AddForceTable(270);
    for (const auto& [collate, order, numbers] : cases) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(pdf.c_str());
        printer.setFromTo(2, 3);
        printer.setCopyCount(2);
        printer.setCollateCopies(collate);
        printer.setPageOrder(order);
        ASSERT_TRUE(PrintPages(sample.Layout(), printer));
        QString printed;
        for (const QString& page : PageTexts(pdf))
            printed += QRegularExpression(R"(Seite (\d+))").match(page).captured(1);
        EXPECT_EQ(printed.toStdString(), numbers);
    }
}

TEST_F(Printing, PrinterThatPrintsIntoAFileSavesItSafely) {
    sample.AddForceTable(270);
    SaveFileSafely(pdf, "alt");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(pdf.c_str());
    {
        // Holds for this block alone, so the files are looked at after the limit has gone.
        const FileSizeLimit limit(1000);
        EXPECT_THROW(PrintPages(sample.Layout(), printer), FileError);
    }
    EXPECT_EQ(ReadWholeFile(pdf), (std::vector<std::uint8_t>{'a', 'l', 't'}));
    // The old PDF is the single entry left, so the failed attempt leaves no partial file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Printing, FailureIsReportedAndKeepsTheOldFile) {
    SaveFileSafely(pdf, "alt");
    // Nothing has been added to the sample yet, and that alone makes the call fail.
    EXPECT_THROW(WritePdf(sample.Layout(), pdf), FileError);
    EXPECT_EQ(ReadWholeFile(pdf).size(), 3u);

    // With content in the document, the next failure can come from the missing folder and no
    // longer from an empty document.
    sample.AddEveryElement();
    EXPECT_THROW(WritePdf(sample.Layout(), folder / "fehlt/Ausdruck.pdf"), FileError);
}

}  // namespace
