/*
 * Operates real dialogs, message boxes and property sheets by simulated typing and clicks, and
 * checks what they store, refuse and report. BeamDialog moves its members to and from the fields
 * through DoDataExchange, while LoggingPage writes its page callbacks into a shared log whose
 * order is compared. A modal window blocks its caller, so RunModal and Drive are given the steps
 * to carry out while it is open. The last test checks that these helpers report an unexpected,
 * absent or unclosed window as a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QLocale>
#include <QTest>
#include <QWindow>

#include "appframe/ui/dialogs/ZPropertySheet.h"
#include "appframe/ui/dialogs/ZWaitDlg.h"
#include "tests/support/widgets/Controls.h"

namespace appframe {
namespace {

using namespace testsupport;
using testing::ElementsAre;

class BeamDialog : public ZDlgBase {
public:
    BeamDialog() : ZDlgBase("Balken") {
        FieldGrid* grid = FieldGrid::InBox(Body(), "Abmessungen");
        nameField_ = grid->AddText("name", "Name");
        heightField_ = grid->AddNumber("height", "Höhe h", "cm", "Die Höhe <h>");
        barsField_ = grid->AddNumber("bars", "Stäbe", "Stück");
        spanField_ = grid->AddNumber("span", "Stützweite", "m");
    }

    std::string name = "Träger";
    float height = 0.05f;
    std::int16_t bars = 2;
    double span = 6;

protected:
    // Serves both directions. The order of the entries is also the order of checking, so a bad
    // height is reported before a bad number of bars.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Text(*nameField_, name);
        // The member holds metres and the field shows centimetres: 0.05 is displayed as 5, and an
        // entry of 2.5 is stored as 0.025.
        exchange.Number(*heightField_, height, 100).Above(0, "positiv");
        exchange.Number(*barsField_, bars).Within(2, 8, "zwei bis acht");
        exchange.Number(*spanField_, span);
    }

private:
    TextField* nameField_;
    NumberField* heightField_;
    NumberField* barsField_;
    NumberField* spanField_;
};

TEST(DialogBase, PointAndCommaAreTheSameUnderAGermanLocale) {
    // In German the point separates groups of digits, so parsing by the locale could not take 2.5
    // and 2,5 as equal.
    QLocale::setDefault(QLocale::German);
    for (const char* entry : {"2,5", "2.5", " +2,5e0 "}) {
        BeamDialog dialog;
        EXPECT_TRUE(RunModal(dialog, [&] {
            EXPECT_EQ(TextOf(dialog, "height"), "5");
            Type(dialog, "height", entry);
            PressOk(dialog);
        }));
        EXPECT_EQ(dialog.height, 0.025f) << entry;
    }
    // The default locale is global to the process and would carry over into later tests.
    QLocale::setDefault(QLocale::c());
}

TEST(DialogBase, NumbersAreWrittenWithoutAnExponentAndReadBackAsTheyWere) {
    // The count is of significant digits: 1.23456789e9 with 7 is rounded to 1234568 and filled up
    // with zeros. Tiny values such as 1e-20 keep their exponent.
    const struct {
        double value;
        int digits;
        const char* text;
    } table[] = {{1e-5, 7, "0.00001"},
                 {1e8, 7, "100000000"},
                 {1.23456789e9, 7, "1234568000"},
                 {-2.5e-7, 15, "-0.00000025"},
                 {0.000123, 6, "0.000123"},
                 {25, 7, "25"},
                 {0.1f, NumberField::kFloatDigits, "0.1"},
                 {1e10, 15, "10000000000"},
                 {1e-20, 7, "1e-20"}};
    for (const auto& [value, digits, text] : table) {
        EXPECT_EQ(PlainNumber(value, digits), text) << value;
        EXPECT_NEAR(*ReadNumber(QString::fromStdString(text)).value, value, std::abs(value) * 1e-6) << text;
    }
}

TEST(DialogBase, ARefusedFieldKeepsTheDialogOpenWithItsTextSelected) {
    // Limits apply to the value after scaling and in the member's type. 1e41 cm is 1e39 m, too
    // large for a float, and 1e-60 cm becomes 0 as a float and so is not positive. 65540 has to be
    // caught before conversion, since cut to 16 bits it would be 4 and pass the check for two to
    // eight.
    const struct {
        const char* field;
        const char* entry;
        const char* message;
    } cases[] = {
        {"height", "", "eine Zahl"},     {"height", "nan", "eine Zahl"},   {"height", "inf", "eine Zahl"},
        {"height", "4 cm", "eine Zahl"}, {"height", "1e999", "außerhalb"}, {"height", "1e41", "außerhalb"},
        {"height", "0", "positiv"},      {"height", "1e-60", "positiv"},   {"bars", "2,5", "ganze Zahl"},
        {"bars", "65540", "außerhalb"},  {"bars", "1e400", "außerhalb"},   {"bars", "1", "zwei bis acht"},
        {"bars", "9", "zwei bis acht"},  {"span", "1e400", "außerhalb"},   {"span", "-1,8e308", "außerhalb"},
        {"span", "1e-400", "außerhalb"}, {"span", "1e", "eine Zahl"},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.entry);
        BeamDialog dialog;
        EXPECT_FALSE(RunModal(dialog, [&] {
            Type(dialog, refused.field, refused.entry);
            // Moves on to another field, so the refusal has to bring the focus back to the refused
            // one.
            Type(dialog, "name", "elsewhere");
            ExpectRefusal(dialog, refused.field, refused.message);
            PressCancel(dialog);
        }));
    }
}

TEST(DialogBase, OnlyTheFirstFailureIsReportedAndAnUnreachableFieldHasNone) {
    BeamDialog dialog;
    EXPECT_TRUE(RunModal(dialog, [&] {
        Type(dialog, "height", "x");
        Type(dialog, "bars", "x");
        ExpectRefusal(dialog, "height", "eine Zahl");
        Type(dialog, "height", "40");
        // A disabled field is skipped when reading, so its bad text neither blocks OK nor reaches
        // the member.
        Find(dialog, "bars").setEnabled(false);
        PressOk(dialog);
    }));
    EXPECT_EQ(dialog.bars, 2);
}

TEST(DialogBase, ARefusedNumberIsNotKeptWhenItsFieldGoesOutOfReach) {
    BeamDialog dialog;
    EXPECT_TRUE(RunModal(dialog, [&] {
        for (const auto& [field, message] : {std::pair("height", "positiv"), std::pair("bars", "zwei bis acht")}) {
            Type(dialog, field, "-1");
            ExpectRefusal(dialog, field, message);
            // With the field emptied and disabled, the final OK cannot overwrite the member, so a
            // wrongly kept entry would still be there.
            Type(dialog, field, "");
            Find(dialog, field).setEnabled(false);
        }
        PressOk(dialog);
    }));
    EXPECT_EQ(dialog.height, 0.05f);
    EXPECT_EQ(dialog.bars, 2);
}

TEST(DialogBase, TheKeyboardStartsInTheFirstFieldAndTypesOnlyStorableCharacters) {
    BeamDialog dialog;
    EXPECT_TRUE(RunModal(dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_TRUE(IsSelectedForRetyping(dialog, "name"));
        EXPECT_EQ(Find(dialog, "height").whatsThis(), "Die Höhe <h>");
        // Of the two special characters ψ cannot be stored and is dropped while typing, whereas €
        // is kept.
        Type(dialog, "name", "Stütze ψ€");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    }));
    EXPECT_EQ(dialog.name, "Stütze €");
}

TEST(Messages, AQuestionClosedWithoutAnAnswerIsNo) {
    Drive([] { EXPECT_TRUE(Confirm("Wirklich?", "Frage")); }, Message("Wirklich?", QMessageBox::Yes));
    Drive([] { EXPECT_FALSE(Confirm("Wirklich?", "Frage")); }, On([](QDialog& box) { box.close(); }));
}

TEST(Messages, EachStyleHasItsIconAndButtons) {
    using Buttons = QMessageBox::StandardButtons;
    const struct {
        MessageStyle style;
        QMessageBox::Icon icon;
        Buttons buttons;
    } styles[] = {
        {MessageStyle::Plain, QMessageBox::NoIcon, QMessageBox::Ok},
        {MessageStyle::YesNo, QMessageBox::NoIcon, Buttons(QMessageBox::Yes | QMessageBox::No)},
        {MessageStyle::Stop, QMessageBox::Critical, QMessageBox::Ok},
        {MessageStyle::Question, QMessageBox::Question, Buttons(QMessageBox::Yes | QMessageBox::No)},
        {MessageStyle::Warning, QMessageBox::Warning, QMessageBox::Ok},
        {MessageStyle::Information, QMessageBox::Information, QMessageBox::Ok},
    };
    for (const auto& expected : styles) {
        SCOPED_TRACE(static_cast<int>(expected.style));
        Drive([&] { Opra_MessageBox("Hinweis", "Titel", expected.style); }, On<QMessageBox>([&](QMessageBox& box) {
                  EXPECT_EQ(box.icon(), expected.icon);
                  EXPECT_EQ(box.standardButtons(), expected.buttons);
                  box.close();
              }));
    }
}

TEST(WaitWindow, IsShownWhileItLives) {
    const ZWaitDlg wait("Bitte warten");
    EXPECT_TRUE(wait.isVisible());
    // Visible only says that the window was told to show; exposed means it is on screen, which the
    // constructor has to achieve since no event loop runs here.
    EXPECT_TRUE(wait.windowHandle()->isExposed());
}

// Pages of one sheet share a log owned by the test, which must outlive them; hence the log is
// declared before the sheet.
class LoggingPage : public ZPropertyPage {
public:
    LoggingPage(const std::string& name, std::vector<std::string>& log) : ZPropertyPage(name), name_(name), log_(log) {}

    bool mayLeave = true;

protected:
    void OnInitDialog() override { log_.push_back("init " + name_); }
    void OnSetActive() override { log_.push_back("show " + name_); }

    bool OnKillActive() override {
        log_.push_back("leave " + name_);
        return mayLeave;
    }

    bool OnApply() override {
        log_.push_back("apply " + name_);
        return true;
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(PropertySheet, InitialisesPagesWhenFirstShownAndAsksBeforeLeaving) {
    std::vector<std::string> log;
    ZPropertySheet sheet("Blatt");
    auto& first = sheet.AddPage<LoggingPage>("A", log);
    sheet.AddPage<LoggingPage>("B", log);
    sheet.AddPage<LoggingPage>("C", log);
    sheet.SetActivePage(1);

    EXPECT_TRUE(RunModal(sheet, [&] {
        Choose(sheet, "tabs", "A");
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("init B", "show B", "leave B", "init A", "show A"));

        first.mayLeave = false;
        Choose(sheet, "tabs", "B");
        PressOk(sheet);
        // One entry is from choosing the tab, the other from OK; both were turned down.
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("leave A", "leave A"));
        EXPECT_TRUE(first.isVisible());
        EXPECT_EQ(Find<QTabBar>(sheet).currentIndex(), 0);

        first.mayLeave = true;
        Choose(sheet, "tabs", "B");
        Screenshot(sheet, "property-sheet");
        PressOk(sheet);
        // B is not initialised a second time, and C, never shown, is not applied.
        EXPECT_THAT(log, ElementsAre("leave A", "show B", "leave B", "apply A", "apply B"));
    }));
}

// Ctrl+Shift+Tab arrives as Backtab with both modifiers. The test platform matches it more loosely than X11, where the
// standard binding for turning back never fired, so this guards both directions rather than that mapping.
TEST(PropertySheet, ControlTabTurnsThePagesBothWaysAndRoundTheEnds) {
    std::vector<std::string> log;
    ZPropertySheet sheet("Blatt");
    sheet.AddPage<LoggingPage>("A", log);
    sheet.AddPage<LoggingPage>("B", log);
    sheet.AddPage<LoggingPage>("C", log);

    EXPECT_FALSE(RunModal(sheet, [&] {
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        // The key goes to the widget with the focus, as a real one would, and the result is the
        // page index afterwards.
        const auto turn = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(sheet.focusWidget(), key, modifiers);
            return sheet.GetActiveIndex();
        };
        EXPECT_EQ(turn(Qt::Key_Tab, Qt::ControlModifier), 1);
        EXPECT_EQ(turn(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 0);
        EXPECT_EQ(turn(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 2);
        EXPECT_EQ(turn(Qt::Key_Tab, Qt::ControlModifier), 0);
        PressCancel(sheet);
    }));
}

TEST(ModalDriver, FailsRatherThanHangs) {
    // EXPECT_NONFATAL_FAILURE passes only if the statement produces exactly one failure containing
    // the given text.
    EXPECT_NONFATAL_FAILURE(Drive([] { Opra_Error("Überraschung"); }), "Unexpected");
    EXPECT_NONFATAL_FAILURE(Drive([] {}, Message("kommt nie")), "Never opened");
    BeamDialog dialog;
    EXPECT_NONFATAL_FAILURE(RunModal(dialog, [] {}), "Left open");
    const auto provokeMessage = [&] {
        Type(dialog, "bars", "0");
        // 0 is below two, so OK brings up a refusal nobody announced, and its text must be in the
        // failure; the dialog stays open until Cancel.
        PressOk(dialog);
        PressCancel(dialog);
    };
    EXPECT_NONFATAL_FAILURE(RunModal(dialog, provokeMessage), "zwei bis acht");
}

}  // namespace
}  // namespace appframe
