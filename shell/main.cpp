#include "shell/mod_FONTS.h"
#include "shell/mod_MAIN.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    mod_FONTS::InstallFontSubstitutions();
    mod_MAIN::Main();
    return app.exec();
}
