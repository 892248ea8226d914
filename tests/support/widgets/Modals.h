#pragma once

// Drives real modal dialogs and message boxes. Each step of a Drive serves the next modal window that its action opens:
//
//     Drive([&] { view.OnSupports(); }, On<SAuflagerDlg>([](SAuflagerDlg& dialog) {
//               Type(dialog, "length", "-1");
//               ExpectRefusal(dialog, "length", LoadText(text::MustBePositive));
//               Type(dialog, "length", "2,5");
//               Drive([&] { PressOk(dialog); }, Message(LoadText(text::AreYouSure), QMessageBox::Yes));
//           }));
//
// Nothing here hangs. A window that no step expects, one that its step leaves open, and one that outlasts the time
// limit each fail the test and are closed; a step whose window never comes fails the test as well.

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace testsupport {

struct ModalStep {
    std::string expected;  // names the window in a failure
    std::function<bool(QDialog*)> matches;
    std::function<void(QDialog&)> work;  // none for a window that closes by itself
};

// A dialog of that class, which `work` has to close.
template <class Dialog = QDialog, class Work>
ModalStep On(Work work) {
    return {typeid(Dialog).name(), [](QDialog* dialog) { return dynamic_cast<Dialog*>(dialog) != nullptr; },
            [work](QDialog& dialog) mutable { work(static_cast<Dialog&>(dialog)); }};
}

// A dialog of that class that closes by itself, such as the progress of a calculation.
template <class Dialog = QDialog>
ModalStep Passing() {
    ModalStep step = On<Dialog>([](Dialog&) {});
    step.work = nullptr;
    return step;
}

// A message box whose text contains the given one, which must not be empty; it is answered with the button.
ModalStep Message(const std::string& text, QMessageBox::StandardButton answer = QMessageBox::Ok);

void DriveSteps(const std::function<void()>& action, std::vector<ModalStep> steps);

template <class... Steps>
void Drive(const std::function<void()>& action, Steps... steps) {
    DriveSteps(action, {std::move(steps)...});
}

// Runs the dialog modally while `work` operates it. True when it ended with OK.
bool RunModal(QDialog& dialog, const std::function<void()>& work);

// Runs the action so that a modal window fails the test, unless an enclosing Drive is waiting for it.
void Guarded(const std::function<void()>& action);

}  // namespace testsupport
