/*
 * Runs the application object and exits with its result.
 */
#include <QApplication>

#include "warm/shell/CWarmeschutzApp.h"

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    // Needs qt alive; mid(1) drops the program name.
    return warm::CWarmeschutzApp().Run(QApplication::arguments().mid(1));
}
