// The flash-card game's window over the real main window, game menu, result messages and settings
// hive: opened from the game menu and played by real clicks on the offscreen window, eleven "Yes"
// in a row, a "No", the arrows after "Show the word", and the way back. Plays from the sample data
// set beside the program. With LINGOPUP_SCREENSHOT_DIR set it saves both sides of a card.
#include "GamePageTest.h"
#include "games/PaneDriver.h"
#include "games/frm_FCARDS.h"
#include "shell/WordFiles.h"
#include "shell/clsm_REG.h"
#include "support/AudioEventLog.h"

using namespace badfolders;
using namespace pagetest;

namespace {

frm_FCARDS* game() { return forms::loaded<frm_FCARDS>(); }

// Whether the card shows its picture side: the picture, "Show the word", no answers.
bool pictureSideUp()
{
    return game()->picMAIN->isVisible() && !game()->picfraCARD->isVisible()
        && game()->pneSELECT->isVisible() && !game()->Pane1->isVisible()
        && !game()->Pane2->isVisible() && !game()->lablCORRECT->isVisible();
}

bool wordSideUp()
{
    return !game()->picMAIN->isVisible() && game()->picfraCARD->isVisible()
        && !game()->pneSELECT->isVisible() && game()->Pane1->isVisible()
        && game()->Pane2->isVisible() && game()->lablCORRECT->isVisible();
}

} // namespace

class tst_flashcards_page : public GamePageTest {
    Q_OBJECT

private slots:
    void opensFromTheGameMenu();
    void showTheWordTurnsTheCard();
    void elevenYesByClicks();
    void noByClick();
    void arrowsAfterShowTheWord();
    void closeReturnsToTheGameMenu();
};

void tst_flashcards_page::opensFromTheGameMenu()
{
    checkOpensFromTheGameMenu<frm_FCARDS>(2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(games::PaneCaption(game()->Pane1), QString("Yes"));
    QCOMPARE(games::PaneCaption(game()->Pane2), QString("No"));
    QCOMPARE(games::PaneCaption(game()->pneSELECT), QString("Show the word"));
    QCOMPARE(game()->Label1->Caption(), QString("What is the word?"));
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->shpLEVEL->y(), 0);
    QVERIFY(!game()->cmdBACK->isVisible());
    QVERIFY(!game()->cmdNEXT->isVisible());
    QVERIFY(!game()->cmdPICBTN->isVisible());

    // The deck, in listing order, each thumbnail with its word; the same places as the listening
    // game's, on either side of the card.
    const QStringList files = game()->flbPICTURES.Files();
    int k = 0;
    for (const QString& name : files) {
        if (k < 26 && wordfiles::FitsLanguage(name, "AMERICAN")) {
            forms::Image* thumb = game()->imgLOAD[std::size_t(k++)];
            QVERIFY(thumb->isVisible());
            QCOMPARE(thumb->Tag, games::ThumbnailDeck::SlotWord(name));
            QTRY_VERIFY(!thumb->Picture().isNull());
            QVERIFY(thumb->geometry().right() < game()->picMAIN->geometry().left()
                || thumb->geometry().left() > game()->picMAIN->geometry().right());
        }
    }
    QVERIFY(k >= 8);

    // The first card, drawn on activation after the deck was built: its picture side.
    QVERIFY(pictureSideUp());
    QTRY_VERIFY(!game()->picMAIN->Picture().isNull());
    QVERIFY(!game()->rules().strANSWER.isEmpty());
    QCOMPARE(game()->picfraCARD->geometry(), game()->picMAIN->geometry());
    saveScreenshot(QStringLiteral("flashcards-picture-side"));
}

void tst_flashcards_page::showTheWordTurnsTheCard()
{
    EventLog sounds;
    const QString word = game()->rules().strANSWER;
    clickPane(game()->pneSELECT);
    QVERIFY(wordSideUp());
    QCOMPARE(game()->lblYellowBalloons->Caption(), word);
    QCOMPARE(game()->lablCORRECT->Caption(), QString("Were you correct?"));
    // The cover lies over the whole word side, under "Yes" and "No".
    QCOMPARE(game()->imgCARD->size(), game()->picMAIN->size());
    QTRY_VERIFY(sounds.summary().contains("+" + word + ".eda"));
    saveScreenshot(QStringLiteral("flashcards-word-side"));

    // The speaker says it again.
    sounds.take();
    click(game()->imgPLAY);
    QTRY_VERIFY(sounds.summary().contains("+" + word + ".eda"));
}

void tst_flashcards_page::elevenYesByClicks()
{
    MessageCloser closer;
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    for (int i = 1; i <= 11; ++i) {
        if (i > 1)
            clickPane(game()->pneSELECT);
        QVERIFY(wordSideUp());
        clickPane(game()->Pane1);
        QVERIFY(game());
        QVERIFY(pictureSideUp());
        const long run = i == 11 ? 1 : i;
        QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString::number(run) + "/10");
        QCOMPARE(game()->shpLEVEL->y(), coverTop(game()->picSCALE, run));
        // No message before the eleventh.
        QCOMPARE(closer.shown.size(), i == 11 ? 1 : 0);
    }
    QCOMPARE(closer.shown[0].text, QString("Congratulations! You have won 10 points."));
    QVERIFY(closer.shown[0].picture1);
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 10));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), "SCORE-HIGH - " + subject, "0"),
        QString("10"));
}

void tst_flashcards_page::noByClick()
{
    clickPane(game()->pneSELECT);
    clickPane(game()->Pane2);
    QVERIFY(pictureSideUp());
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->shpLEVEL->y(), 0);
}

void tst_flashcards_page::arrowsAfterShowTheWord()
{
    EventLog sounds;
    const int count = game()->flbPICTURES.ListCount();
    for (forms::Image* arrow : { game()->imgNEXT, game()->imgPREV }) {
        const long from = game()->rules().lngPICINDEX;
        clickPane(game()->pneSELECT);
        QVERIFY(wordSideUp());
        click(arrow);
        // The deck card's picture side, turnable again.
        QVERIFY(pictureSideUp());
        const long at = game()->rules().lngPICINDEX;
        QCOMPARE(at, arrow == game()->imgNEXT ? (from + 1) % count : from - 1 + (from < 1) * count);
        forms::Image* slot = game()->imgLOAD[std::size_t(at)];
        QCOMPARE(game()->rules().strANSWER, slot->Tag);
        sounds.take();
        clickPane(game()->pneSELECT);
        QVERIFY(wordSideUp());
        QCOMPARE(game()->lblYellowBalloons->Caption(), slot->Tag);
        QTRY_VERIFY(sounds.summary().contains("+" + slot->Tag + ".eda"));
        clickPane(game()->Pane2);
    }
}

void tst_flashcards_page::closeReturnsToTheGameMenu()
{
    checkCloseReturnsToTheGameMenu(game(), 10);
}

QTEST_MAIN(tst_flashcards_page)
#include "tst_flashcards_page.moc"
