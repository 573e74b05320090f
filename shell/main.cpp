#include "shell/StartupAhead.h"
#include "shell/mod_FONTS.h"
#include "shell/mod_MAIN.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Meanwhile the application object connects to the display.
    shell::StartAhead();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(true);
    mod_FONTS::InstallFontSubstitutions();
    mod_MAIN::Main();
    return app.exec();
}
