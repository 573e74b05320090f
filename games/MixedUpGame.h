#pragma once
// The rules of the mixed-up letters game: a word of the subject shown with its letters mixed up,
// letter keys for the letters it holds, the word typed back and checked exactly, a run of right
// words in a row where the tenth wins 10 points, a wrong word ending the run, the word spelt
// letter by letter, a skip.
#include "games/LetterGame.h"

#include <QString>

namespace games {

class MixedUpHost : public virtual LetterHost {
public:
    // One letter of the spelling: its recording starts, and the program then holds for a short
    // fixed time (no input taken) before the next letter cuts it off. False when the game went
    // away meanwhile, and then the rules do nothing further.
    virtual bool SpellLetter(const QString& letter) = 0;
    // The text box: emptied, or a letter typed at its caret (replacing what is selected).
    virtual void ClearTyped() = 0;
    virtual void TypeLetter(const QString& letter) = 0;
    // After a judged word, through the window with the options of that moment: NextWord after a
    // right one, StartNewGame after a wrong one.
    virtual void NextWord() = 0;
    virtual void StartNewGame() = 0;
};

class MixedUpGame : public LetterGame {
public:
    static constexpr long kRun = 10;
    static constexpr long kPoints = 10;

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

    // A letter key: its letter typed at the caret.
    void pneCHARS_Click(int index, const QString& caption) override;
    // "Check" (the button, or Enter in the text box) with the text typed.
    void Check(const QString& typed);
    // Spells the word letter by letter.
    void cmdPICBTN_Click() override;
    // Skip to another word, with the button sound; the run starts again.
    void cmdPASS_Click(const GameOptions& options) override;
    // Says the word again.
    void picMAIN_Click() override;

    // What the window shows besides the picture, the keys and the cover.
    const QString& scrambledCaption() const { return lblSCRAMBLED; }
    const QString& scrambledTag() const { return lblSCRAMBLED_Tag; }
    QString scoreCaption() const;

    long lngSCORE = 0;

private:
    // Draws and shows a word; the keys come from the entry's name with its prefix and tags, or
    // from the word alone.
    void newWord(bool keysOfTheName);
    void showKeysOf(const QString& text);
    // The bar and the label at the run's count.
    void showRun();

    MixedUpHost& host;
    // The word on show is the one the load drew, and no other has been drawn since.
    bool loadWord = false;
    QString lblSCRAMBLED;
    QString lblSCRAMBLED_Tag;
};

} // namespace games
