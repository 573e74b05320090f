#pragma once
// The rules of the flash-card game: one card at a time, its picture side under "What is the
// word?"; "Show the word" turns it to the word side, which speaks the word and asks "Were you
// correct?"; "Yes" and "No" bring the next random card. Every "Yes" counts one more right answer
// in a row, and the "Yes" that finds ten in a row wins 10 points and starts the next run at one.
// Beside the random cards, the deck of thumbnails is stepped through with Back and Next. The
// window draws what view() holds.
//
// A random card is drawn among the listed files that fit the language variant and give a word
// (DropExtension, DropOrderPrefix, StripVariantTags), so the card shows the variant's picture and
// word; with none, the game shows no card and offers nothing to turn. The next random card and the
// next step through the deck follow the variant of their moment (the settings may have changed
// it): the deck is then filled anew for it.
#include "games/DeckGame.h"

#include <QPixmap>
#include <QString>
#include <vector>

namespace forms {
class FileListBox;
}

namespace games {

// The flash-card game asks of its window nothing beyond what every game asks.
using FlashCardsHost = GameHost;

class FlashCardsGame : public DeckGame {
public:
    static constexpr long kRun = 10;
    static inline const QString kQuestion = QStringLiteral("What is the word?");

    // What the window shows besides the deck.
    struct View {
        bool pictureSide = true; // picMAIN up; otherwise the word side picfraCARD
        LazyPicture picture; // picMAIN
        QString word; // lblYellowBalloons
        bool answersShown = true; // "Yes", "No" and lablCORRECT on the word side
        bool selectShown = true; // "Show the word"
        QString question = kQuestion; // Label1
        long run = 0; // the run label and the level bar, as last answered
    };

    // list is the window's flbPICTURES; both it and host outlive the rules.
    FlashCardsGame(FlashCardsHost& host, forms::FileListBox& list);

    // Points the list at the subject's folder and fills the deck.
    void LoadPictureList(const GameOptions& options);
    // The window's activation: a random card, picture side up; the run starts again.
    void Form_Activate(const GameOptions& options);
    // "Show the word".
    void pneSELECT_Click();
    // Turns the card: to the word side (spoken), or back to a new random card.
    void picfraCARD_Click();
    // "Yes" and "No".
    void Pane1_Click();
    void Pane2_Click();
    // The word of the card clicked: the picture side up again.
    void lblYellowBalloons_Click();
    void imgPREV_Click();
    void imgNEXT_Click();
    // Speaks the word of the card.
    void imgPLAY_Click();

    const View& view() const { return shown; }
    // The run label: the run and "/10".
    QString scoreCaption() const;

    long lngSCORE = 0;
    QString strANSWER;

private:
    void randomCard(const QString& language);
    // Takes the variant of this moment: the deck and the files of the random cards follow it.
    void followVariant(const QString& language);
    void MoveToCard(long position);
    void GoBack();
    void GoNext();
    // Finds the listed files a random card can show, for the options of now.
    void findCardFiles();
    // Whether the folder has a card to show at all.
    bool haveCards() const { return !cardFiles.empty(); }

    std::vector<int> cardFiles;
    View shown;
};

} // namespace games
