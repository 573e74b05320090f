#pragma once
// The rules of the picture memory game: twelve cards, six words each on two cards, the deal
// (which the window's two timers pace), tries of two cards judged as pairs, attempts and points.
#include "games/GameHost.h"
#include "platform/forms/OleColor.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>

namespace forms {
class FileListBox;
}

namespace games {

// The two timers of the deal.
enum class MemoryTimer { CardSelect, AnimCard };

class MemoryHost : public TimerHost<MemoryTimer> {
public:
    using Timer = MemoryTimer;

    // The modal messages over one card and over two; each returns when closed, with false when
    // the game went away meanwhile (its window unloaded), and then the rules do nothing further.
    virtual bool ShowWin(int card, const QString& head, const QString& text, const QString& word)
        = 0;
    virtual bool ShowLose(int card1, int card2, const QString& head, const QString& text,
        const QString& word1, const QString& word2)
        = 0;
    // After a won game: the window's new-game routine, which starts the next game with the
    // options of that moment.
    virtual void StartNextGame() = 0;
};

class MemoryGame {
public:
    static constexpr int kCards = 12;
    static constexpr int kPairs = 6;
    static constexpr int kMaxPoints = 20;
    static constexpr forms::OLE_COLOR kNotDealt = 0xFFFFFF;
    static constexpr forms::OLE_COLOR kFaceDown = 0x4CE5FF;
    static constexpr forms::OLE_COLOR kFound = 0xE3;

    struct Card {
        bool shown = false; // dealt onto the table
        forms::OLE_COLOR backColor = kNotDealt;
        bool pictureShown = false;
        bool enabled = true;
        QString word; // the image's Tag
        // The face, which the window draws as the card is turned (or as it arrives): the deal
        // needs none.
        LazyPicture picture;
    };

    // list is the window's flbPICTURES; both it and host outlive the rules.
    MemoryGame(MemoryHost& host, forms::FileListBox& list);

    // The new-game routine: six words drawn, every card taken off the table, the deal started.
    void NewGame(const GameOptions& options);
    // The same after the button sound (the hidden new-game button, run after a won game).
    void cmdPASS_Click(const GameOptions& options);
    // Draws six words onto cards 0 to 5 and shuffles them onto cards 6 to 11; deals nothing. The
    // game in play is of these options from now on.
    void NewGameMtch(const GameOptions& options);
    void picCARD_Click(int index);
    void tmrCARDSELECT_Timer();
    void tmrANIMCARD_Timer();

    const Card& card(int index) const { return cards[std::size_t(index)]; }
    // The attempts label: 20 less the attempts, and "/20".
    QString scoreCaption() const;

    long lngCARDSOPEN = 0;
    long lngATTEMPTS = 0;
    long lngPAIRS = 0;
    QString strSECONDWORD;
    long lngDEALCARD = 0;

private:
    void drawWords();
    void judgePair();
    void win(const QString& lastWord);
    bool isOpen(const Card& c) const;

    MemoryHost& host;
    forms::FileListBox& flbPICTURES;
    GameOptions options;
    std::array<Card, kCards> cards;
    QStringList lstLIST; // words already used while drawing
};

} // namespace games
