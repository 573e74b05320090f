#pragma once
// What the rules of the two letter games (hidden words, mixed-up letters) share: what they ask of
// their window beyond what every game asks (LetterHost), and a base that draws a word from the
// subject's listing (WordDraw.h) and shows it with its picture, keeps the 26 letter keys shown or
// hidden, the word in play for the program and the level bar's cover.
#include "games/GameHost.h"
#include "games/WordDraw.h"

#include <QPixmap>
#include <QString>
#include <array>
#include <optional>

namespace forms {
class FileListBox;
}

namespace games {

class LetterHost : public virtual GameHost {
public:
    // The word spelt, each letter's recording to its end.
    virtual void PlayLetters(const QString& word) = 0;
    // The modal message with the word's picture and a text; returns when closed, with false when
    // the game went away meanwhile (its window unloaded), and then the rules do nothing further.
    virtual bool ShowWord(const QString& head, const QString& text, const QString& word) = 0;
    // The program's word being played (strCURRENTWORD), set with the rules' own copy.
    virtual void SetCurrentWord(const QString& word) = 0;
};

class LetterGame {
public:
    static constexpr int kKeys = 26;
    // The cover's Top at a new word, in twips: it covers the whole box.
    static constexpr double kCoverTop = -15;

    virtual ~LetterGame() = default;

    // The clicks both games take: a letter key (index 0 to 25 and the caption it shows), the
    // button that speaks letters (the hint, or the spelling), the skip to another word, and the
    // word's picture.
    virtual void pneCHARS_Click(int index, const QString& caption) = 0;
    virtual void cmdPICBTN_Click() = 0;
    virtual void cmdPASS_Click(const GameOptions& options) = 0;
    virtual void picMAIN_Click() = 0;

    // What the window shows.
    bool hasWord() const { return playing; }
    const LazyPicture& picture() const { return picMAIN; }
    bool keyVisible(int index) const;
    double levelTop() const { return coverTop; }

    // The current word; while a new word is drawn it still holds the previous one.
    QString strANSWER;
    // The position in the listing of the current picture file.
    long lngFILEINDEX = 0;
    // The word being played; empty while no word is shown.
    QString strCURRENTWORD;

protected:
    // list is the window's flbPICTURES; both it and host outlive the rules. scaleHeight is the
    // inner height of the level bar's box in twips, which the cover moves a tenth of per step.
    LetterGame(LetterHost& host, forms::FileListBox& list, int scaleHeight);

    // Draws the word to follow strANSWER among the listed entries, for the options of now, and
    // shows it: its place in the listing, the word in play, its picture. When none can follow,
    // nothing is shown (no picture, no keys) and strANSWER stays the word a new one must differ
    // from.
    std::optional<WordEntry> drawWord();
    // The one line shown where the word would stand when none could be drawn.
    QString noWordLine() const;
    void setCurrentWord(const QString& word);

    LetterHost& host;
    forms::FileListBox& flbPICTURES;
    const int scaleHeight;
    GameOptions options;
    bool playing = false;
    // Waited for only once the window shows: the mixed-up game draws a word as its window loads,
    // and the game menu's draw follows before the window shows.
    LazyPicture picMAIN;
    std::array<bool, kKeys> keysShown;
    double coverTop = kCoverTop;
};

} // namespace games
