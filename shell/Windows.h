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
// Opens game Index of the game menu (0 listening .. 5 mixed-up letters) for subject: unloads a
// page left from an earlier game, sets the fresh page's subject label, shows it and calls its
// starters. A test may stand in for the games.
void openGame(int index, const QString& subject);
using GameOpener = void (*)(int index, const QString& subject);
void setGameOpenerForTests(GameOpener opener);
// The web picture at the top right of a page: the maker's logo that opens the product's page.
forms::Image* createWebImage(QWidget* page);

// Unloads a window given by pointer; null or already unloading does nothing.
void unloadForm(forms::Form* form);
// Every page and dialog that is loaded, in the order the main window's close requires.
void unloadAllWindows();
} // namespace shell
