#pragma once
// Navigation between the program's windows, in one place so the main window need not know
// every page class.
#include <QString>

namespace forms {
class Form;
}

namespace shell {
void showHomeMenu();
void showGameMenu();
void setGameMenuTitle(const QString& title);
void unloadGameMenu();
void showAboutBox();
void unloadAboutBox();
void showSettings();
// Unloads a window given by pointer; null or already unloading does nothing.
void unloadForm(forms::Form* form);
// Every page and dialog that is loaded, in the order the main window's close requires.
void unloadAllWindows();
} // namespace shell
