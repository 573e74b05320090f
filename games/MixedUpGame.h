#pragma once
// The rules of the mixed-up letters game, apart from its window: a word of the subject shown
// with its letters mixed up, letter keys for the letters it holds, the word typed back and
// checked exactly, a run of right words in a row where the tenth wins 10 points, a wrong word
// ending the run, the word spelt letter by letter, a skip. The window (frm_MIXEDUP) maps its
// clicks and keys onto these operations and draws the state they keep; everything the rules make
// happen outside themselves goes through MixedUpHost, so tests drive them with scripted random
// numbers and a fake host.
#include "games/GameHost.h"
#include "games/WordDraw.h"

#include <QPixmap>
#include <QString>
#include <array>

namespace forms {
class FileListBox;
}

namespace games {

class MixedUpHost {
public:
    using Effect = games::Effect;

    virtual ~MixedUpHost() = default;
    // The picture of a word file, or a null picture when it cannot be read.
    virtual QPixmap LoadPicture(const QString& path) = 0;
    // Effects play to their end.
    virtual void Play(Effect effect) = 0;
    // A word's recording starts and returns at once.
    virtual void PlayRecording(const QString& path) = 0;
    // The word spelt, each letter's recording to its end.
    virtual void PlayLetters(const QString& word) = 0;
    // One letter of the spelling: its recording starts, and the program then holds for a short
    // fixed time (no input taken) before the next letter cuts it off. False when the game went
    // away meanwhile, and then the rules do nothing further.
    virtual bool SpellLetter(const QString& letter) = 0;
    // The modal messages: the word's picture with a text, or the congratulations picture. Each
    // returns when closed, with false when the game went away meanwhile.
    virtual bool ShowWord(const QString& head, const QString& text, const QString& word) = 0;
    virtual bool ShowCongratulations(const QString& head, const QString& text) = 0;
    virtual void AddPoints(long points) = 0;
    // The text box: emptied, or a letter typed at its caret (replacing what is selected).
    virtual void ClearTyped() = 0;
    virtual void TypeLetter(const QString& letter) = 0;
    // After a judged word, through the window with the options of that moment: NextWord after a
    // right one, StartNewGame after a wrong one.
    virtual void NextWord() = 0;
    virtual void StartNewGame() = 0;
    // The program's word being played (strCURRENTWORD), set with the rules' own copy.
    virtual void SetCurrentWord(const QString& word) = 0;
};

class MixedUpGame {
public:
    static constexpr int kKeys = 26;
    static constexpr long kRun = 10;
    static constexpr long kPoints = 10;
    // The cover's Top at a new game, in twips: it hides the whole box.
    static constexpr double kCoverTop = -15;

    // list is the window's flbPICTURES; both it and host outlive the rules. scaleHeight is the
    // inner height of the level bar's box in twips; the cover moves up a tenth of it per right
    // word.
    MixedUpGame(MixedUpHost& host, forms::FileListBox& list, int scaleHeight);

    // The window's load: the listing, a first word when it lists any, a run of 0.
    void Form_Load(const GameOptions& options);
    // A new word and a new run's bar; the game in play is of these options from now on. Right
    // after the load, when no word but the load's can be drawn, the load's stays.
    void StartNewGame(const GameOptions& options);
    // The next word after a right one: the bar stays, the keys are those of the word alone.
    void NextWord(const GameOptions& options);
    // The word's characters in a random order: each goes to a slot drawn among those still empty.
    QString ScrambleWord(const QString& word);

    // A letter key: index 0 to 25 and the caption it shows.
    void pneCHARS_Click(int index, const QString& caption);
    // "Check" (the button, or Enter in the text box) with the text typed.
    void Check(const QString& typed);
    // Spells the word letter by letter.
    void cmdPICBTN_Click();
    // Skip to another word, with the button sound; the run starts again.
    void cmdPASS_Click(const GameOptions& options);
    // Says the word again.
    void picMAIN_Click();

    // What the window shows.
    bool hasWord() const { return playing; }
    const QPixmap& picture() const { return picMAIN; }
    const QString& scrambledCaption() const { return lblSCRAMBLED; }
    const QString& scrambledTag() const { return lblSCRAMBLED_Tag; }
    QString scoreCaption() const;
    double levelTop() const { return coverTop; }
    bool keyVisible(int index) const;

    long lngSCORE = 0;
    QString strANSWER;
    long lngFILEINDEX = 0;
    // The word being played; empty while no word is shown.
    QString strCURRENTWORD;

private:
    // Draws and shows a word; the keys come from the entry's name with its prefix and tags, or
    // from the word alone.
    void drawWord(bool keysOfTheName);
    void showKeysOf(const QString& text);
    void showNoWord();
    void setCurrentWord(const QString& word);
    // The bar and the label at the run's count.
    void showRun();

    MixedUpHost& host;
    forms::FileListBox& flbPICTURES;
    int scaleHeight;
    GameOptions options;
    bool playing = false;
    // The word on show is the one the load drew, and no other has been drawn since.
    bool loadWord = false;
    QPixmap picMAIN;
    QString lblSCRAMBLED;
    QString lblSCRAMBLED_Tag;
    double coverTop = kCoverTop;
    std::array<bool, kKeys> keysShown;
};

} // namespace games
