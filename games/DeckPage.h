#pragma once
// The page of a deck game (listening, flash cards): the deck of thumbnails in its two blocks, the
// big picture between them with the Back and Next arrows either side, the game's title under the
// left block, and the run's level bar and label under the right one. Each page adds its own
// controls and handlers.
#include "games/GamePage.h"
#include "games/ThumbnailDeck.h"

namespace games {

class DeckPage : public GamePage {
    Q_OBJECT
public:
    Thumbnails imgLOAD {};
    forms::PictureBox* picMAIN;
    forms::Image* imgPREV;
    forms::Image* imgNEXT;
    forms::Label* lblScorefrm_MIXEDUP;
    forms::PictureBox* picSCALE;
    forms::Shape* shpLEVEL;

protected:
    // title is the game's title, shown bold at titlePoints.
    DeckPage(int gameNumber, const QString& background, const QString& designSubject,
        const QString& title, double titlePoints);

    // Shows the deck, the big picture and the run of right answers on its label and bar.
    void drawDeckState(const ThumbnailDeck& deck, const LazyPicture& picture, long run);

    forms::Label* gameTitle;
    LevelBar levelBar;

private:
    // The big picture, drawn as it arrives.
    PictureView bigPicture;
};

} // namespace games
