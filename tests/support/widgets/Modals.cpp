/*
 * Scripts what happens while an action is blocked in a modal window. DriveSteps puts a Script on a
 * stack headed by Script::innermost and runs the action; the Script filters the application's
 * events and pairs each modal dialog that is shown with the next step in order. The step's work is
 * posted, so that it runs in the dialog's own event loop, under a nested Script. Steps left over
 * are reported by the destructor.
 */
#include "tests/support/widgets/Modals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace testsupport {
namespace {

constexpr std::chrono::seconds kTimeLimit(120);
// A program that opens its window again whenever it is closed would never return.
constexpr int kMostStrayWindows = 50;

std::string Describe(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return QString("%1 \"%2\"")
        .arg(dialog.metaObject()->className(), box ? box->text() : dialog.windowTitle())
        .toStdString();
}

// Also closes a dialog that cannot be cancelled.
void ForceClosed(QDialog& dialog) {
    dialog.reject();
    // reject() is virtual and may be overridden to stay open; the qualified call goes past an
    // override of done().
    if (dialog.isVisible()) dialog.QDialog::done(QDialog::Rejected);
}

// Serves the modal windows that open while it is the innermost script.
class Script : public QObject {
public:
    explicit Script(std::vector<ModalStep> steps) : steps_(std::move(steps)), outer_(std::exchange(innermost, this)) {
        qApp->installEventFilter(this);
        connect(&watchdog_, &QTimer::timeout, this, &Script::CloseWhatBlocks);
        watchdog_.start(kTimeLimit);
    }
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    ~Script() override {
        innermost = outer_;
        for (; next_ < steps_.size(); ++next_) ADD_FAILURE() << "Never opened: " << steps_[next_].expected;
        EXPECT_EQ(waitingSteps_, 0) << "A window closed before its step could work it";
    }

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): scripts nest as their modal windows do
    static inline Script* innermost = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // The filters of all nested scripts stay installed, so an outer one has to ignore the
        // event. Returning false passes it on to the dialog.
        if (event->type() != QEvent::Show || event->spontaneous() || innermost != this) return false;
        if (auto* dialog = qobject_cast<QDialog*>(object); dialog && dialog->isModal()) Serve(*dialog);
        return false;
    }

private:
    void Serve(QDialog& dialog) {
        if (next_ == steps_.size() || !steps_[next_].matches(&dialog)) return TurnAway(dialog);
        const ModalStep& step = steps_[next_++];
        if (!step.work) return;
        ++waitingSteps_;
        // The Show event comes before exec() enters its loop, so the work is posted to run there.
        // The reference to the step stays valid because steps_ is not changed after construction.
        QTimer::singleShot(0, this, [this, &step, window = QPointer(&dialog)] {
            if (!window || !window->isVisible()) return;
            --waitingSteps_;
            Work(step, window);
        });
    }

    static void Work(const ModalStep& step, const QPointer<QDialog>& window) {
        // A window that the work opens without a Drive of its own is turned away and does not use
        // up a later step of the outer script.
        const Script nothingExpected({});
        // An exception must not pass through the event loop.
        try {
            step.work(*window);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (!window || !window->isVisible()) return;
        ADD_FAILURE() << "Left open: " << Describe(*window);
        ForceClosed(*window);
    }

    void TurnAway(QDialog& dialog) {
        ADD_FAILURE() << "Unexpected: " << Describe(dialog)
                      << (next_ < steps_.size() ? "\nExpected: " + steps_[next_].expected : "");
        if (++strayWindows_ > kMostStrayWindows) std::abort();
        QTimer::singleShot(0, &dialog, [&dialog] { ForceClosed(dialog); });
    }

    void CloseWhatBlocks() {
        // The timer repeats, so an outer script that skips its turn here gets another one later.
        if (innermost != this) return;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ADD_FAILURE() << "Time is up for a pop-up";
            popup->close();
        } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ADD_FAILURE() << "Time is up for " << Describe(*dialog);
            ForceClosed(*dialog);
        }
    }

    std::vector<ModalStep> steps_;
    Script* outer_;
    QTimer watchdog_;
    std::size_t next_ = 0;
    // Steps whose window was shown but whose work has not started; the count stays above 0 if the
    // window goes first.
    int waitingSteps_ = 0;
    int strayWindows_ = 0;
};

}  // namespace

ModalStep Message(const std::string& text, QMessageBox::StandardButton answer) {
    ModalStep step = On<QMessageBox>([text, answer](QMessageBox& box) {
        // Every string contains the empty one, so an empty text would match whatever message came.
        EXPECT_FALSE(text.empty()) << "The expected text is empty; is its resource library loaded?";
        EXPECT_PRED_FORMAT2(testing::IsSubstring, text, box.text().toStdString());
        ASSERT_NE(box.button(answer), nullptr) << "The message lacks the button " << answer;
        box.button(answer)->click();
    });
    step.expected = "the message \"" + text + '"';
    return step;
}

void DriveSteps(const std::function<void()>& action, std::vector<ModalStep> steps) {
    const Script script(std::move(steps));
    action();
    // The action may have only posted what opens the window.
    QApplication::processEvents();
}

bool RunModal(QDialog& dialog, const std::function<void()>& work) {
    bool accepted = false;
    // exec() blocks until the dialog is closed, so `work` has to run as a step from within it.
    Drive([&] { accepted = dialog.exec() == QDialog::Accepted; }, On([&](QDialog&) { work(); }));
    return accepted;
}

void Guarded(const std::function<void()>& action) {
    if (!Script::innermost) return Drive(action);
    action();
    // DriveSteps does this in the other case; here the events run while the enclosing script can
    // still serve what they open.
    QApplication::processEvents();
}

}  // namespace testsupport
