/*
 * Builds the page shared by the deck games. The shared creators make the thumbnails, the big
 * picture and the two arrows, and the constructor then places the title label, the level bar and
 * the run label. drawDeckState redraws all of them from the state the rules hand in.
 */
#include "games/DeckPage.h"

#include "platform/forms/Units.h"

namespace games {

DeckPage::DeckPage(int gameNumber, const QString& background, const QString& designSubject,
    const QString& title, double titlePoints)
    : GamePage(gameNumber, background, designSubject)
    , bigPicture(this, [this](const QPixmap& arrived) { ShowBigPicture(picMAIN, arrived); })
{
    pictureSize = DeckPictureSize();
    imgLOAD = CreateThumbnails(this);
    picMAIN = CreateBigPicture(this);
    imgPREV = CreateDeckArrow(this, false);
    imgNEXT = CreateDeckArrow(this, true);
    ShowsHand(imgPREV);
    ShowsHand(imgNEXT);

    gameTitle = new forms::Label(this);
    forms::place(gameTitle, 210, 6915, 2430, 600);
    gameTitle->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), titlePoints, true));
    gameTitle->setForeColor(0x00783C14);
    gameTitle->setAlignment(Qt::AlignCenter);
    gameTitle->setCaption(title);

    levelBar
        = createLevelBar(11790, 4800, 555, 1545, 0x00B35115, 645, 1545, 0x00F1F1F1, 0x00FFFFFF);
    // These public fields point at the level bar's own controls, so the page and the bar share the
    // same widgets.
    picSCALE = levelBar.picSCALE;
    shpLEVEL = levelBar.shpLEVEL;
    lblScorefrm_MIXEDUP = createScoreLabel(11475, 6375, 1185, 450);
}

void DeckPage::drawDeckState(const ThumbnailDeck& deck, const LazyPicture& picture, long run)
{
    ShowDeck(deck, imgLOAD);
    bigPicture.show(picture);
    // A run of 3 reads "3/10".
    lblScorefrm_MIXEDUP->setCaption(QString::number(run) + QStringLiteral("/10"));
    levelBar.showRun(run);
}

} // namespace games
