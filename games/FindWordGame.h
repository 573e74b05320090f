#pragma once
// The rules of the find-the-word game: each turn one picture of the subject and five written
// words, the picture's word and four of other pictures in random order; the five appear one after
// the other on the window's two timers, each with the subject's chime; a right choice counts
// towards a run of ten, which wins 10 points.
//
// Every draw is made among the files that can be used at that moment, so a turn is always dealt
// at once or not at all: a folder with fewer than two usable words (fitting the language variant,
// not empty) deals no turn, and the window says so in its prompt. All five choices are drawn among
// the files of the variant; with fewer than five, the choices left over have no caption and are
// never shown. The turn dealt after a choice follows the variant of its moment, which the
// settings may have changed meanwhile.
#include "games/GameHost.h"

#include <QString>
#include <QStringList>
#include <array>

namespace forms {
class FileListBox;
}

namespace games {

// The two timers of the reveal: its beat, and the short wait of each choice after it.
enum class RevealTimer { Visual, Interval };

class FindWordHost : public TimerHost<RevealTimer> {
public:
    using Timer = RevealTimer;

    // The modal message with the turn's picture, which keeps the recording of word; returns when
    // closed, with false when the game went away meanwhile (its window unloaded), and then the
    // rules do nothing further.
    virtual bool ShowWin(const QString& head, const QString& text, const QString& word) = 0;
    // The inner height of the level bar's box, in twips.
    virtual int ScaleHeight() const = 0;
};

class FindWordGame {
public:
    static constexpr int kChoices = 5;
    static constexpr long kRun = 10;
    static constexpr long kPoints = 10;

    struct Choice {
        QString caption;
        bool visible = false;
    };

    // list is the window's flbPICTURES; both it and host outlive the rules.
    FindWordGame(FindWordHost& host, forms::FileListBox& list);

    // The window's activation (after its title refresh): a turn of these options is dealt, the
    // cover and the run label are set from the run.
    void Form_Activate(const GameOptions& options);
    // Deals a turn: the word, its picture, the five choices (hidden until revealed), the reveal
    // started. With fewer than two usable words it deals nothing and sets noWords.
    void NextWord();
    void pneCHOOSE_Click(int index);
    // Speaks the turn's word.
    void picMAIN_Click();
    void tmrVISUAL_Timer();
    void tmrINTERVAL_Timer();

    const Choice& choice(int index) const { return choices[std::size_t(index)]; }
    // The run label: lngSCORE & "/10".
    QString runCaption() const;
    // The cover's Top in twips.
    double coverTop() const { return shpLEVELTop; }
    bool coverShown() const { return shpLEVELShown; }
    const LazyPicture& picture() const { return picMAIN; }
    // True when the last deal found too few words to play.
    bool noWords() const { return tooFewWords; }
    // The word of a file name as this game makes it.
    static QString WordOf(const QString& fileName);

    long lngFILECOUNT = 0;
    long lngSCORE = 0;
    long lngREVEALED = 0;
    // The turn's answer word; five blanks until the first turn.
    QString lblSPEAK = QStringLiteral("     ");
    // The working list of the turn's five file names; empty once they are on the choices.
    QStringList lstLIST;

private:
    bool fits(const QString& fileName) const;
    // Adds one more name drawn among the usable files of the variant not in lstLIST; false when
    // there is none.
    bool addOther();
    // The turn after a judged choice, of the variant of this moment.
    void nextTurn();
    void setCover(double top);
    void praise();

    FindWordHost& host;
    forms::FileListBox& flbPICTURES;
    GameOptions options;
    std::array<Choice, kChoices> choices;
    LazyPicture picMAIN;
    double shpLEVELTop = 0;
    bool shpLEVELShown = false;
    bool tooFewWords = false;
};

} // namespace games
