#pragma once
// What the rules of the two deck games (listening, flash cards) share: the deck of thumbnails
// filled from the subject's listing for the variant in play, the deck position last shown, and a
// word spoken by its recording.
#include "games/GameHost.h"
#include "games/ThumbnailDeck.h"

#include <QString>

namespace forms {
class FileListBox;
}

namespace games {

class DeckGame {
public:
    const ThumbnailDeck& deck() const { return thumbnails; }

    // The deck position last shown; Back and Next step on from it over the deck's cards.
    long lngPICINDEX = 0;

protected:
    // list is the window's flbPICTURES; both it and host outlive the rules.
    DeckGame(GameHost& host, forms::FileListBox& list);

    // Points the list at the subject's folder and fills the deck, for these options, which stay
    // for what the game plays next.
    void loadDeck(const GameOptions& given);
    // Fills the deck anew from the listing, for the variant of the options.
    void fillDeck();
    // Speaks a word by its recording; an empty word names none.
    void playWord(const QString& word);

    GameHost& host;
    forms::FileListBox& flbPICTURES;
    GameOptions options;
    ThumbnailDeck thumbnails;
};

} // namespace games
