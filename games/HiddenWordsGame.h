#pragma once
// The rules of the hidden-words game: a word of the subject shown as stars, each letter key used
// once per word, right letters put in their places and spoken, misses counted on a ten-step
// scale, a found word worth 10 less the misses, the tenth miss losing the word, a hint that
// speaks the first hidden letter, a skip.
#include "games/LetterGame.h"
#include "platform/forms/OleColor.h"

#include <QString>
#include <array>

namespace games {

class HiddenWordsHost : public virtual LetterHost {
public:
    // One letter's recording (the letter as given) starts and returns at once.
    virtual void PlayLetter(const QString& letter) = 0;
    // After a found or lost word: the window's StartNewGame with the options of that moment.
    virtual void StartNextGame() = 0;
    // The program's stop flag of the hint (bSTOP).
    virtual void SetStop(bool stop) = 0;
    virtual bool Stopped() const = 0;
};

class HiddenWordsGame : public LetterGame {
public:
    static constexpr long kMaxMisses = 10;
    // The scale's colour by the misses after a letter was judged, 0 to 9.
    static constexpr std::array<forms::OLE_COLOR, kMaxMisses> kScaleColors { 0xFFFFFF, 0x00FF00,
        0x50EFAB, 0x53ECEC, 0x71F5F9, 0x52D1ED, 0x51BBEE, 0x4681F9, 0x4759F8, 0x4A59F6 };

    // list is the window's flbPICTURES; both it and host outlive the rules. scaleHeight is the
    // inner height of the scale in twips, which the cover moves down a tenth of per miss.
    HiddenWordsGame(HiddenWordsHost& host, forms::FileListBox& list, int scaleHeight);

    // Draws and shows a new word; the game in play is of these options from now on.
    void StartNewGame(const GameOptions& options);
    // A letter key: the letter judged, and its key hidden until the next word.
    void pneCHARS_Click(int index, const QString& caption) override;
    // Judges one letter.
    void CheckSelectedLetter(const QString& letter);
    // The hint: speaks the first letter of the word that is still hidden.
    void cmdPICBTN_Click() override;
    // Skip to another word, with the button sound; no miss, no points.
    void cmdPASS_Click(const GameOptions& options) override;
    // Says the word again.
    void picMAIN_Click() override;
    void Form_Click();

    // What the window shows besides the picture, the keys and the cover.
    const QString& wordHiddenCaption() const { return lblWORDHIDDEN; }
    const QString& soFarCaption() const { return lblSOFAR; }
    QString scoreCaption() const;
    forms::OLE_COLOR scaleColor() const { return scaleBack; }
    bool keysEnabled() const { return enabled; }

    long lngMISSES = 0;
    QString strMASKED;
    QString strSOFAR;
    QString strLETTER;

private:
    void showNoWord();
    void wordFound();

    HiddenWordsHost& host;
    QString lblWORDHIDDEN;
    QString lblSOFAR;
    forms::OLE_COLOR scaleBack = kScaleColors[0];
    bool enabled = true;
};

} // namespace games
