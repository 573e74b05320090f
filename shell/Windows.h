#pragma once
// Navigation between the program's windows, in one place so the main window need not know
// every page class.
#include <QString>

class QWidget;
namespace forms {
class Form;
class Image;
}

namespace shell {
void showHomeMenu();
void showGameMenu();
void setGameMenuTitle(const QString& title);
void unloadGameMenu();
void showAboutBox();
void unloadAboutBox();
void showSettings();
// The web picture at the top right of a page: the maker's logo that opens the product's page.
forms::Image* createWebImage(QWidget* page);

// Unloads a window given by pointer; null or already unloading does nothing.
void unloadForm(forms::Form* form);
// Every page and dialog that is loaded, in the order the main window's close requires: the
// shell's own windows and the registered game pages (shell/GameOpening.h) by their names.
void unloadAllWindows();
} // namespace shell
