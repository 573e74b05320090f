#pragma once
// Navigation between the program's windows, in one place so the main window need not know
// every page class; and what a game page asks of the program around it, so that the games reach
// the main window and the shared state through this one seam.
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

// ---- What a game page asks of the program around it ----
// The main window's title, refreshed as a game page comes up; it rereads the language variant
// saved in the settings (TITLESET).
void refreshTitle();
// The language variant in play (strLANGUAGE).
QString languageVariant();
// No game to reopen: the main window's section back to 0 (strVal), as a game page closes.
void clearSection();
// Points won: added to the running score, and stored as the subject's high score when they beat
// it (IncreaseScore).
void increaseScore(long points);
// The result messages over the active page (ShowWinMessage, ShowLoseMessage), each returning when
// closed; folder and word name the recording a picture speaks. The congratulations message shows
// the congratulations picture.
void showWinMessage(forms::Image* pic, const QString& head, const QString& text,
    const QString& folder, const QString& word);
void showLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
    const QString& text, const QString& folder, const QString& word1, const QString& word2);
void showCongratulations(
    const QString& head, const QString& text, const QString& folder, const QString& word);
// The word a letter game plays (strCURRENTWORD), and the stop flag of the hidden-word hint
// (bSTOP).
void setCurrentWord(const QString& word);
void setStopFlag(bool stop);
bool stopFlag();
} // namespace shell
