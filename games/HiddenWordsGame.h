#pragma once
// The rules of the hidden-words game, apart from its window: a word of the subject shown as
// stars, 26 letter keys each used once per word, right letters put in their places and spoken,
// misses counted on a ten-step scale, a found word worth 10 less the misses, the tenth miss
// losing the word, a hint that speaks the first hidden letter, a skip. The window (frm_HIDDENW)
// maps its clicks onto these operations and draws the state they keep; everything the rules make
// happen outside themselves goes through HiddenWordsHost, so tests drive them with scripted
// random numbers and a fake host.
#include "games/GameHost.h"
#include "games/WordDraw.h"
#include "platform/forms/OleColor.h"

#include <QPixmap>
#include <QString>
#include <array>

namespace forms {
class FileListBox;
}

namespace games {

class HiddenWordsHost {
public:
    using Effect = games::Effect;

    virtual ~HiddenWordsHost() = default;
    // The picture of a word file, or a null picture when it cannot be read.
    virtual QPixmap LoadPicture(const QString& path) = 0;
    // Effects play to their end.
    virtual void Play(Effect effect) = 0;
    // A word's recording starts and returns at once.
    virtual void PlayRecording(const QString& path) = 0;
    // One letter's recording (the letter as given) starts and returns at once.
    virtual void PlayLetter(const QString& letter) = 0;
    // The word spelt, each letter's recording to its end.
    virtual void PlayLetters(const QString& word) = 0;
    // The modal messages: the word's picture with a text, or the congratulations picture. Each
    // returns when closed, with false when the game went away meanwhile (its window unloaded),
    // and then the rules do nothing further.
    virtual bool ShowWord(const QString& head, const QString& text, const QString& word) = 0;
    virtual bool ShowCongratulations(const QString& head, const QString& text) = 0;
    virtual void AddPoints(long points) = 0;
    // After a found or lost word: the window's StartNewGame with the options of that moment.
    virtual void StartNextGame() = 0;
    // The program's stop flag of the hint (bSTOP).
    virtual void SetStop(bool stop) = 0;
    virtual bool Stopped() const = 0;
    // The program's word being played (strCURRENTWORD), set with the rules' own copy.
    virtual void SetCurrentWord(const QString& word) = 0;
};

class HiddenWordsGame {
public:
    static constexpr int kKeys = 26;
    static constexpr long kMaxMisses = 10;
    // The scale's colour by the misses after a letter was judged, 0 to 9.
    static constexpr std::array<forms::OLE_COLOR, kMaxMisses> kScaleColors { 0xFFFFFF, 0x00FF00,
        0x50EFAB, 0x53ECEC, 0x71F5F9, 0x52D1ED, 0x51BBEE, 0x4681F9, 0x4759F8, 0x4A59F6 };
    // The cover's Top at a new word, in twips: it covers the whole scale.
    static constexpr double kCoverTop = -15;

    // list is the window's flbPICTURES; both it and host outlive the rules. scaleHeight is the
    // inner height of the scale in twips, which the cover moves down a tenth of per miss.
    HiddenWordsGame(HiddenWordsHost& host, const forms::FileListBox& list, int scaleHeight);

    // Draws and shows a new word; the game in play is of these options from now on.
    void StartNewGame(const GameOptions& options);
    // A letter key: index 0 to 25 and the caption it shows.
    void pneCHARS_Click(int index, const QString& caption);
    // Judges one letter.
    void CheckSelectedLetter(const QString& letter);
    // The hint: speaks the first letter of the word that is still hidden.
    void cmdPICBTN_Click();
    // Skip to another word, with the button sound; no miss, no points.
    void cmdPASS_Click(const GameOptions& options);
    // Says the word again.
    void picMAIN_Click();
    void Form_Click();

    // What the window shows.
    bool hasWord() const { return playing; }
    const QPixmap& picture() const { return picMAIN; }
    const QString& wordHiddenCaption() const { return lblWORDHIDDEN; }
    const QString& soFarCaption() const { return lblSOFAR; }
    QString scoreCaption() const;
    forms::OLE_COLOR scaleColor() const { return scaleBack; }
    double levelTop() const { return coverTop; }
    bool keyVisible(int index) const;
    bool keysEnabled() const { return enabled; }

    long lngMISSES = 0;
    QString strANSWER;
    QString strMASKED;
    QString strSOFAR;
    QString strLETTER;
    long lngFILEINDEX = 0;
    // The word being played; empty while no word is shown.
    QString strCURRENTWORD;

private:
    void showNoWord();
    void wordFound();
    void setCurrentWord(const QString& word);

    HiddenWordsHost& host;
    const forms::FileListBox& flbPICTURES;
    int scaleHeight;
    GameOptions options;
    bool playing = false;
    QPixmap picMAIN;
    QString lblWORDHIDDEN;
    QString lblSOFAR;
    forms::OLE_COLOR scaleBack = kScaleColors[0];
    double coverTop = kCoverTop;
    std::array<bool, kKeys> keysShown;
    bool enabled = true;
};

} // namespace games
