// The listening game's window over the real main window, game menu, result messages and settings
// hive: opened from the game menu and played by real clicks on the offscreen window, a wrong
// answer and then a run of ten, the arrows, the slide show and the way back. Plays from the
// sample data set beside the program. With LINGOPUP_SCREENSHOT_DIR set it saves the page with a
// question open and with a judged answer.
#include "GamePageTest.h"
#include "games/PaneDriver.h"
#include "games/frm_LISTENING.h"
#include "shell/WordFiles.h"
#include "shell/clsm_REG.h"
#include "support/AudioEventLog.h"

using namespace badfolders;
using namespace pagetest;

namespace {

frm_LISTENING* game() { return forms::loaded<frm_LISTENING>(); }

// The thumbnail that shows the word asked.
forms::Image* rightThumbnail()
{
    for (forms::Image* thumb : game()->imgLOAD)
        if (thumb->isVisible() && thumb->Tag == game()->rules().strANSWER)
            return thumb;
    return nullptr;
}

forms::Image* wrongThumbnail()
{
    for (forms::Image* thumb : game()->imgLOAD)
        if (thumb->isVisible() && thumb->Tag != game()->rules().strANSWER)
            return thumb;
    return nullptr;
}

} // namespace

class tst_listening_page : public GamePageTest {
    Q_OBJECT

private slots:
    void opensFromTheGameMenu();
    void thumbnailsStandInTwoBlocks_data();
    void thumbnailsStandInTwoBlocks();
    void wrongAnswerByClick();
    void runOfTenByClicks();
    void arrowsAndSlideShow();
    void closeReturnsToTheGameMenu();
};

void tst_listening_page::opensFromTheGameMenu()
{
    EventLog sounds;
    checkOpensFromTheGameMenu<frm_LISTENING>(1);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(games::PaneCaption(game()->pneAGAIN), QString("Play again"));
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->shpLEVEL->y(), 0);
    QCOMPARE(game()->tmrSLIDES->Interval(), 3000);
    QVERIFY(!game()->tmrSLIDES->Enabled());

    // The deck: a thumbnail for each fitting picture, in listing order, with its word.
    const int fitting
        = int(std::count_if(game()->flbPICTURES.Files().begin(), game()->flbPICTURES.Files().end(),
            [](const QString& name) { return wordfiles::FitsLanguage(name, "AMERICAN"); }));
    QVERIFY(fitting >= 8);
    for (int k = 0; k < 26; ++k) {
        forms::Image* thumb = game()->imgLOAD[std::size_t(k)];
        QCOMPARE(thumb->isVisible(), k < std::min(fitting, 26));
        if (thumb->isVisible()) {
            QTRY_VERIFY(!thumb->Picture().isNull());
            QVERIFY(!thumb->Tag.isEmpty());
        }
    }

    // The activation asked the first question: prompt and replay shown, the word spoken.
    QVERIFY(!game()->rules().strANSWER.isEmpty());
    QVERIFY(rightThumbnail());
    QVERIFY(game()->lablMSG->isVisible());
    QCOMPARE(game()->lablMSG->Caption(), QString("Which picture did you hear?"));
    QVERIFY(game()->pneAGAIN->isVisible());
    QVERIFY(game()->picMAIN->Picture().isNull());
    QVERIFY(game()->lblWORD->Caption().trimmed().isEmpty());
    QTRY_VERIFY(sounds.summary().contains("+" + game()->rules().strANSWER + ".eda"));
    saveScreenshot(QStringLiteral("listening-question"));

    // "Play again" speaks the question's word again.
    sounds.take();
    clickPane(game()->pneAGAIN);
    QTRY_VERIFY(sounds.summary().contains("+" + game()->rules().strANSWER + ".eda"));
}

void tst_listening_page::thumbnailsStandInTwoBlocks_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("right"); // in the right block
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column"); // within its row and block
    // Rows of 3 + 3, 3 + 3, 3 + 3, 2 + 2, 2 + 2 slots, numbered row by row, left block first.
    int slot = 0;
    for (int row = 0; row < 5; ++row)
        for (bool right : { false, true })
            for (int column = 0; column < (row < 3 ? 3 : 2); ++column, ++slot)
                QTest::addRow("slot %d", slot) << slot << right << row << column;
}

void tst_listening_page::thumbnailsStandInTwoBlocks()
{
    QFETCH(int, slot);
    QFETCH(bool, right);
    QFETCH(int, row);
    QFETCH(int, column);
    const QRect big = game()->picMAIN->geometry();
    QCOMPARE(big.size(), QSize(4515 / 15, 3435 / 15));
    const QRect thumb = game()->imgLOAD[std::size_t(slot)]->geometry();
    QCOMPARE(thumb.size(), QSize(1185 / 15, 1005 / 15));
    if (right)
        QVERIFY(thumb.left() > big.right());
    else
        QVERIFY(thumb.right() < big.left());
    // Same row: same top; next in the row: further right; a row below: further down.
    const QRect first = game()->imgLOAD[std::size_t(slot - column)]->geometry();
    QCOMPARE(thumb.top(), first.top());
    if (column > 0)
        QVERIFY(thumb.left() > game()->imgLOAD[std::size_t(slot - 1)]->geometry().right());
    constexpr int firstOfRow[] = { 0, 6, 12, 18, 22 };
    if (row > 0)
        QVERIFY(
            thumb.top() >= game()->imgLOAD[std::size_t(firstOfRow[row - 1])]->geometry().bottom());
    // Everything lies on the page above the navigation strip.
    QVERIFY(thumb.bottom() < 7725 / 15);
}

void tst_listening_page::wrongAnswerByClick()
{
    const QString asked = game()->rules().strANSWER;
    forms::Image* wrong = wrongThumbnail();
    QVERIFY(wrong);
    const QString shown = wrong->Tag;
    MessageCloser closer;
    // The page's big picture is empty while the message is open, so that the message finds the
    // right word's picture by its name instead of showing the wrong one.
    QList<bool> pageEmpty;
    closer.whileOpen = [&] { pageEmpty << game()->picMAIN->Picture().isNull(); };
    click(wrong);
    QCOMPARE(closer.shown.size(), 1);
    QCOMPARE(pageEmpty, QList<bool>({ true }));
    // No closing point; the right word's picture found by its name; its recording on the picture.
    QCOMPARE(closer.shown[0].text, "Sorry, the word is " + asked);
    QVERIFY(closer.shown[0].picture1);
    QCOMPARE(closer.shown[0].tag1, recordingOf(subject, asked));
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->rules().lngPICINDEX, long(wrong->Index()));
    // A new question is open, and the first sound of the judged word stays.
    QVERIFY(game()->lablMSG->isVisible());
    QVERIFY(game()->pneAGAIN->isVisible());
    QCOMPARE(game()->lblAa->Caption(), shown.left(1).toUpper() + ' ' + shown.left(1).toLower());
}

void tst_listening_page::runOfTenByClicks()
{
    MessageCloser closer;
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    QStringList expected;
    for (int i = 1; i <= 10; ++i) {
        const QString asked = game()->rules().strANSWER;
        forms::Image* right = rightThumbnail();
        QVERIFY(right);
        if (i == 10) {
            // The judged answer as the child sees it, while its message is open.
            QTimer::singleShot(0, [] { saveScreenshot(QStringLiteral("listening-judged")); });
        }
        click(right);
        QVERIFY(game());
        expected << "Well done! The word is " + asked + ".";
        if (i < 10) {
            QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString::number(i) + "/10");
            QCOMPARE(game()->shpLEVEL->y(), coverTop(game()->picSCALE, i));
        } else {
            // The judged picture stays shown with its word and first sound; nothing is asked.
            QCOMPARE(game()->lblWORD->Caption(), asked);
            QTRY_VERIFY(!game()->picMAIN->Picture().isNull());
            QCOMPARE(
                game()->lblAa->Caption(), asked.left(1).toUpper() + ' ' + asked.left(1).toLower());
            QVERIFY(!game()->lablMSG->isVisible());
            QVERIFY(!game()->pneAGAIN->isVisible());
            QCOMPARE(game()->rules().strANSWER, asked);
        }
    }
    expected << "Congratulations! You have won 10 points.";
    QStringList texts;
    for (const Shown& s : closer.shown)
        texts << s.text;
    QCOMPARE(texts, expected);
    for (const Shown& s : closer.shown)
        QVERIFY(s.picture1);
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->shpLEVEL->y(), 0);
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 10));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), "SCORE-HIGH - " + subject, "0"),
        QString("10"));

    // The next question comes with the question button.
    click(game()->pneSELECT);
    QVERIFY(game()->lablMSG->isVisible());
    QVERIFY(game()->lblWORD->Caption().isEmpty());
}

void tst_listening_page::arrowsAndSlideShow()
{
    MessageCloser closer;
    QPointer<frm_LISTENING> page = game();
    const long from = page->rules().lngPICINDEX;
    const int count = page->flbPICTURES.ListCount();
    // Next and Back judge the thumbnail they reach, and wrap over the listed files.
    click(page->imgNEXT);
    QCOMPARE(page->rules().lngPICINDEX, (from + 1) % count);
    click(page->cmdBACK);
    QCOMPARE(page->rules().lngPICINDEX, from);
    click(page->imgLOAD[0]);
    click(page->imgPREV);
    QCOMPARE(page->rules().lngPICINDEX, long(count - 1));
    click(page->cmdNEXT);
    QCOMPARE(page->rules().lngPICINDEX, 0L);
    QCOMPARE(closer.shown.size(), 5);

    // The slide show judges the shown thumbnail, then steps once after three seconds.
    closer.shown.clear();
    click(page->cmdSLIDE);
    QCOMPARE(closer.shown.size(), 1);
    QVERIFY(page->tmrSLIDES->Enabled());
    QTRY_COMPARE_WITH_TIMEOUT(closer.shown.size(), 2, 6000);
    QTRY_VERIFY(!page->tmrSLIDES->Enabled());
    QCOMPARE(page->rules().lngPICINDEX, 1L);
}

void tst_listening_page::closeReturnsToTheGameMenu() { checkCloseReturnsToTheGameMenu(game(), 10); }

QTEST_MAIN(tst_listening_page)
#include "tst_listening_page.moc"
