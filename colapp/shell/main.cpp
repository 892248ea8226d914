#include <QApplication>

#include "colapp/shell/ZPLRApp.h"

int main(int argc, char** argv) {
    const QApplication qt(argc, argv);
    return colapp::ZPLRApp().Run(QApplication::arguments().mid(1));
}
