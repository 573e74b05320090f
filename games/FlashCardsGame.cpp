#include "games/FlashCardsGame.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

namespace games {

namespace {
    // The word of a random card's file: DropExtension, DropOrderPrefix, StripVariantTags.
    QString cardWord(const QString& name)
    {
        const auto text = DropExtension(name);
        return text ? StripVariantTags(DropOrderPrefix(*text)) : QString();
    }
}

FlashCardsGame::FlashCardsGame(FlashCardsHost& host, forms::FileListBox& list)
    : DeckGame(host, list)
{
}

QString FlashCardsGame::scoreCaption() const
{
    return QString::number(shown.run) + QStringLiteral("/10");
}

void FlashCardsGame::LoadPictureList(const GameOptions& given)
{
    loadDeck(given);
    findCardFiles();
}

void FlashCardsGame::followVariant(const QString& language)
{
    if (language == options.language && language == thumbnails.language())
        return;
    options.language = language;
    fillDeck();
    findCardFiles();
}

void FlashCardsGame::findCardFiles()
{
    cardFiles.clear();
    for (int i = 0; i < flbPICTURES.ListCount(); ++i) {
        const QString name = flbPICTURES.List(i);
        if (wordfiles::FitsLanguage(name, options.language) && !cardWord(name).isEmpty())
            cardFiles.push_back(i);
    }
}

void FlashCardsGame::Form_Activate(const GameOptions& given)
{
    options = given;
    findCardFiles();
    randomCard(options.language);
    shown.pictureSide = true;
    shown.selectShown = haveCards();
    // The label and the bar keep showing the last answer until the next one.
    lngSCORE = 0;
}

void FlashCardsGame::randomCard(const QString& language)
{
    followVariant(language);
    if (!haveCards() || !options.random) {
        // No card to show: an empty side, nothing to turn, and one line that says so.
        shown.picture = LazyPicture();
        shown.word.clear();
        strANSWER.clear();
        shown.question = kNoPicturesLine;
        shown.selectShown = false;
        return;
    }
    shown.question = kQuestion;
    const int p = cardFiles[std::size_t(RandomIndex(*options.random, int(cardFiles.size())))];
    const QString name = flbPICTURES.List(p);
    // A picture that cannot be read leaves the side empty, never with the last card's picture.
    shown.picture = host.PictureOf(flbPICTURES.Path() + u'/' + name);
    strANSWER = cardWord(name);
    shown.word = strANSWER;
}

void FlashCardsGame::pneSELECT_Click()
{
    shown.selectShown = false;
    picfraCARD_Click();
}

void FlashCardsGame::picfraCARD_Click()
{
    shown.answersShown = false;
    if (shown.pictureSide) {
        if (!haveCards())
            return;
        shown.pictureSide = false;
        playWord(strANSWER);
        shown.answersShown = true;
    } else {
        shown.pictureSide = true;
        randomCard(host.VariantNow());
    }
}

void FlashCardsGame::Pane1_Click()
{
    host.Play(FlashCardsHost::Effect::Win);
    if (lngSCORE == kRun) {
        if (!host.ShowCongratulations(QStringLiteral("Congratulations!"),
                QStringLiteral(" You have won 10 points."), QString()))
            return;
        host.AddPoints(10);
        lngSCORE = 0;
        shown.run = 0;
    }
    picfraCARD_Click();
    shown.selectShown = haveCards();
    ++lngSCORE;
    shown.run = lngSCORE;
}

void FlashCardsGame::Pane2_Click()
{
    picfraCARD_Click();
    shown.selectShown = haveCards();
    lngSCORE = 0;
    shown.run = 0;
    host.Play(FlashCardsHost::Effect::Lose);
}

void FlashCardsGame::lblYellowBalloons_Click()
{
    shown.pictureSide = true;
    // As after a step through the deck: the card can be turned again.
    shown.answersShown = false;
    shown.selectShown = haveCards();
}

void FlashCardsGame::MoveToCard(long position)
{
    // A position of the deck shows its slot; one of a card beyond the 26 slots keeps the card.
    if (position >= 0 && position < ThumbnailDeck::kSlots) {
        const ThumbnailDeck::Slot* slot = thumbnails.slot(int(position));
        shown.picture = slot ? slot->picture : LazyPicture();
        shown.word = slot ? slot->word : QString();
        strANSWER = shown.word;
    }
    shown.pictureSide = true;
    lngPICINDEX = position;
    // The picture side always comes with "Show the word", never with the answers.
    shown.answersShown = false;
    shown.selectShown = haveCards();
}

void FlashCardsGame::GoBack()
{
    followVariant(host.VariantNow());
    MoveToCard(thumbnails.Before(int(lngPICINDEX)));
}

void FlashCardsGame::GoNext()
{
    followVariant(host.VariantNow());
    MoveToCard(thumbnails.After(int(lngPICINDEX)));
}

void FlashCardsGame::imgPREV_Click() { GoBack(); }

void FlashCardsGame::imgNEXT_Click() { GoNext(); }

void FlashCardsGame::imgPLAY_Click() { playWord(shown.word); }

} // namespace games
