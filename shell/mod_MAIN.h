#pragma once
// The shared state of the program and the procedures that many windows call.
#include <QString>
#include <memory>
#include <optional>

class clsm_REG;
class QWidget;
namespace forms {
class Form;
class Image;
}

namespace mod_MAIN {

// The root key of every settings call: HKEY_CURRENT_USER as the decimal text of its handle.
inline const QString HKCU = QStringLiteral("-2147483647");

extern clsm_REG* cls_REG; // the one settings store, created by Main
extern bool bSTOP;
extern QString strLANGUAGE; // "AMERICAN" or "BRITISH"
extern QString strSUBJECT; // the current subject, also its data folder
extern QString strCURRENTWORD;

// The entry procedure: shared state, constant texts, settings, the main window.
void Main();
// True only in a development build.
bool InIDE();
// Tests ask for either answer; nullopt gives back the build's own.
void setInIDEForTests(std::optional<bool> answer);

// "Settings\Details" below the program's base key.
QString DetailsKey();

// Lets the user drag the borderless window frm by its body while the left button is down.
void FormDrag(QWidget* frm);
void ShowPointerHand();

// Whether a word file name serves the current variant strLANGUAGE (wordfiles::FitsLanguage).
bool FitsLanguage(const QString& name);

// Score keeping.
// The settings value below DetailsKey() that holds the subject's high score.
QString HighScoreValueName(const QString& subject);
void IncreaseScore(long points);
void ResetHighScore();

// Result messages; each returns when its dialog is closed. pic holds the picture to show.
void ShowWinMessage(forms::Image* pic, const QString& head, const QString& text,
    const QString& folder, const QString& word);
void ShowLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
    const QString& text, const QString& folder, const QString& word1, const QString& word2);

// Update check and web links.
bool AutoUpdateDue();
void UpdateCheck(bool ShowNoUpdate);
bool DownloadFile(const QString& URL, const QString& path);
bool FileExistCheck(const QString& path);
void LinkOpen(const QString& hWndText, const QString& protocol, const QString& address);

} // namespace mod_MAIN
