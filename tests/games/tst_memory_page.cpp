// The memory game's window over the real main window, game menu, result messages and settings
// hive: opened from the game menu, dealt by its timers and played to the end by real clicks on
// the offscreen window. Plays from the sample data set beside the program. With
// LINGOPUP_SCREENSHOT_DIR set it saves the page with one card turned.
#include "GamePageTest.h"
#include "PictureChecks.h"
#include "games/frm_MEMORY.h"
#include "shell/clsm_REG.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"

#include <QPushButton>
#include <limits>

using namespace pagetest;

namespace {

frm_MEMORY* game() { return forms::loaded<frm_MEMORY>(); }

// Closes every result message as soon as it shows, noting its text.
class MessageCloser : public QObject {
public:
    MessageCloser()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            if (msg_WIN* w = forms::loaded<msg_WIN>(); w && w->isVisible()) {
                texts << w->lblWellDoneYouFound->Caption();
                pictured << !w->picMAIN->Picture().isNull();
                w->cmdClosemsg_WIN->click();
            }
            if (msg_LOSE* l = forms::loaded<msg_LOSE>(); l && l->isVisible()) {
                texts << l->lblSorryYouFound->Caption();
                pictured << (!l->picMAIN->Picture().isNull() && !l->picMAIN2->Picture().isNull());
                l->cmdClose->click();
            }
        });
        poll.start(10);
    }
    QStringList texts;
    QList<bool> pictured;

private:
    QTimer poll;
};

} // namespace

class tst_memory_page : public GamePageTest {
    Q_OBJECT

public:
    tst_memory_page()
        : GamePageTest(Start::GameMenu)
    {
    }

private slots:
    void opensFromTheGameMenu();
    void dealsOneCardAtATimeInIndexOrder();
    void cardsLieOnTheirGridFaceDown_data();
    void cardsLieOnTheirGridFaceDown();
    void playsToTheEndByClicks();
    void closeReturnsToTheGameMenu();
    void opensFreshEachTime();
    void attemptsLabelFits_data();
    void attemptsLabelFits();
    void faceFollowsTheGame_data();
    void faceFollowsTheGame();
};

void tst_memory_page::opensFromTheGameMenu()
{
    checkOpensFromTheGameMenu<frm_MEMORY>(3);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game()->flbPICTURES.ListCount() >= 7);
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));

    // One consistent game: six words, each on two cards, the cards' Tags as the rules hold them.
    QMap<QString, int> count;
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(game()->imgMATCH[std::size_t(i)]->Tag, game()->rules().card(i).word);
        ++count[game()->imgMATCH[std::size_t(i)]->Tag];
    }
    QCOMPARE(count.size(), 6);
    for (int n : count)
        QCOMPARE(n, 2);
}

void tst_memory_page::dealsOneCardAtATimeInIndexOrder()
{
    QCOMPARE(game()->tmrCARDSELECT->Interval(), 100);
    QCOMPARE(game()->tmrANIMCARD->Interval(), 100);
    // Watch the deal: at every moment the cards on the table are the first ones by index.
    bool inOrder = true;
    int seen = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        int shown = 0;
        while (shown < 12 && game()->picCARD[std::size_t(shown)]->isVisible())
            ++shown;
        for (int i = shown; i < 12; ++i)
            inOrder = inOrder && !game()->picCARD[std::size_t(i)]->isVisible();
        seen = std::max(seen, shown);
    });
    watch.start(5);
    QTRY_COMPARE_WITH_TIMEOUT(seen, 12, 5000);
    watch.stop();
    QVERIFY(inOrder);
    for (forms::PictureBox* card : game()->picCARD) {
        QVERIFY(card->isEnabled());
        QVERIFY(!card->findChild<forms::Image*>()->isVisible());
    }
}

void tst_memory_page::cardsLieOnTheirGridFaceDown_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("left"); // twips
    QTest::addColumn<int>("top");
    const int grid[3][4] = { { 7, 1, 9, 10 }, { 11, 3, 0, 6 }, { 2, 5, 4, 8 } };
    const int lefts[4] = { 1350, 4410, 7470, 10530 };
    const int tops[3] = { 1710, 3690, 5670 };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            QTest::addRow("card %d", grid[row][column])
                << grid[row][column] << lefts[column] << tops[row];
}

void tst_memory_page::cardsLieOnTheirGridFaceDown()
{
    QFETCH(int, card);
    QFETCH(int, left);
    QFETCH(int, top);
    forms::PictureBox* box = game()->picCARD[std::size_t(card)];
    QCOMPARE(box->geometry(), QRect(left / 15, top / 15, 2715 / 15, 1815 / 15));
    // Dealt face down, the card shows its back colour &H4CE5FF: red 255, green 229, blue 76.
    QVERIFY(box->isVisible());
    QCOMPARE(box->grab().toImage().pixelColor(box->width() / 2, box->height() / 2),
        QColor(255, 229, 76));
}

void tst_memory_page::playsToTheEndByClicks()
{
    QMap<QString, QList<int>> cardsOf;
    for (int i = 0; i < 12; ++i)
        cardsOf[game()->imgMATCH[std::size_t(i)]->Tag] << i;
    const QStringList words = cardsOf.keys();
    QCOMPARE(words.size(), 6);

    MessageCloser closer;
    // One wrong pair first: the lower card's word comes first in the message.
    const int a = cardsOf[words[0]][0], b = cardsOf[words[1]][0];
    click(game()->picCARD[std::size_t(b)]);
    QVERIFY(game()->imgMATCH[std::size_t(b)]->isVisible());
    QVERIFY(!game()->picCARD[std::size_t(b)]->isEnabled());
    saveScreenshot(QStringLiteral("memory-one-card-turned"));
    click(game()->picCARD[std::size_t(a)]);
    const QString first = a < b ? words[0] : words[1];
    const QString second = a < b ? words[1] : words[0];
    QCOMPARE(
        closer.texts, QStringList({ "Sorry, " + first + " and " + second + " do not match." }));
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("19/20"));
    QVERIFY(!game()->imgMATCH[std::size_t(a)]->isVisible());
    QVERIFY(game()->picCARD[std::size_t(a)]->isEnabled());

    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    QPointer<frm_MEMORY> page = game();
    for (const QString& w : words) {
        click(page->picCARD[std::size_t(cardsOf[w][0])]);
        click(page->picCARD[std::size_t(cardsOf[w][1])]);
    }
    QVERIFY(page);
    QCOMPARE(closer.texts.size(), 1 + 6 + 1);
    for (int k = 0; k < 6; ++k)
        QCOMPARE(closer.texts[1 + k], "Well done! The word is " + words[k] + ".");
    QCOMPARE(closer.texts.last(), QString("Congratulations! You have won 13 points."));
    QVERIFY(!closer.pictured.contains(false));
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 13));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(), "SCORE-HIGH - " + subject, "0"),
        QString("13"));

    // A new game at once, dealt again from the start.
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));
    QCOMPARE(page->rules().lngPAIRS, 0);
    QTRY_VERIFY_WITH_TIMEOUT(page->picCARD[11]->isVisible(), 5000);
    for (forms::Image* match : page->imgMATCH)
        QVERIFY(!match->isVisible());
}

void tst_memory_page::closeReturnsToTheGameMenu()
{
    checkCloseReturnsToTheGameMenu(game(), 13);
    QVERIFY(!game());
}

void tst_memory_page::opensFreshEachTime()
{
    click(menu()->lblSubject[2]);
    settle();
    QPointer<frm_MEMORY> first = game();
    QVERIFY(first);
    click(menu()->lblSubject[2]); // under the game, as the menu stays loaded
    settle();
    QVERIFY(first.isNull());
    QVERIFY(game());
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));
}

void tst_memory_page::attemptsLabelFits_data()
{
    // The label shows 20 less the attempts: from 20 down, past zero, as far as a 32-bit count
    // of attempts goes.
    QTest::addColumn<qint64>("attempts");
    for (qint64 attempts : { 0, 6, 11, 20, 21, 29, 30, 31, 119, 1019, 10019, 1000019 })
        QTest::addRow("%lld attempts", attempts) << attempts;
    QTest::addRow("most attempts") << qint64(std::numeric_limits<qint32>::max());
}

void tst_memory_page::attemptsLabelFits()
{
    QFETCH(qint64, attempts);
    forms::Label* label = game()->lblScorefrm_MIXEDUP;
    QFont designed = label->font();
    designed.setPointSizeF(14.25);
    games::MemoryGame& rules = const_cast<games::MemoryGame&>(game()->rules());
    const long before = rules.lngATTEMPTS;
    rules.lngATTEMPTS = long(attempts);
    label->setCaption(rules.scoreCaption());
    rules.lngATTEMPTS = before;

    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(label->Caption()) <= label->contentsRect().width(),
        qPrintable(label->Caption()));
    QVERIFY(metrics.height() <= label->contentsRect().height());
    QVERIFY(label->font().pointSizeF() <= 14.25);
    // Only a caption that needs it is made smaller.
    if (QFontMetrics(designed).horizontalAdvance(label->Caption()) <= label->contentsRect().width())
        QCOMPARE(label->font().pointSizeF(), 14.25);

    // Back to the designed size for a short caption.
    rules.lngATTEMPTS = 0;
    label->setCaption(rules.scoreCaption());
    rules.lngATTEMPTS = before;
    QCOMPARE(label->Caption(), QString("20/20"));
    QCOMPARE(label->font().pointSizeF(), 14.25);
}

void tst_memory_page::faceFollowsTheGame_data()
{
    // What the folder holds for the second game: seven other words, whose pictures read or not.
    QTest::addColumn<bool>("secondReads");
    QTest::newRow("readable faces, then unreadable ones") << false;
    QTest::newRow("readable faces, then other readable ones") << true;
}

// Played last, on a folder of its own. A card turned in the first game shows its word's face; in
// the second game, on the same page, the same card shows the face of its new word, or none when
// that cannot be read, never the face it showed before.
void tst_memory_page::faceFollowsTheGame()
{
    using namespace picturechecks;
    QFETCH(bool, secondReads);
    const QStringList first { "cow", "duck", "goat", "hen", "horse", "pig", "sheep" };
    const QStringList second { "ant", "bee", "cat", "elk", "fox", "gnu", "yak" };
    // Every word a hue of its own.
    const auto hueOf = [&](const QString& word) {
        return first.contains(word) ? int(first.indexOf(word)) * 40
                                    : 20 + int(second.indexOf(word)) * 40;
    };
    struct Restore {
        QString folder = forms::programFolder();
        ~Restore()
        {
            badfolders::closeLeftovers(game());
            forms::setProgramFolderForTests(folder);
        }
    } restore;
    const QString subject = QStringLiteral("Farm Animals");
    badfolders::CaseFolder folder(subject, [&](const QString&, const QString& s) {
        for (const QString& w : first)
            if (!writeWord(s, w, hueOf(w), true))
                return false;
        return true;
    });
    QVERIFY(folder.isBuilt());
    QPointer<frm_MEMORY> page = badfolders::openFromMenu<frm_MEMORY>(3, subject);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT(page->picCARD[11]->isVisible(), 5000);

    click(page->picCARD[0]);
    const QString turned = page->imgMATCH[0]->Tag;
    QVERIFY(first.contains(turned));
    checkComesToShow(page->picCARD[0], fill(hueOf(turned)));
    if (QTest::currentTestFailed())
        return;

    // The first game played to its end; while its congratulations show, the folder comes to hold
    // the second game's words instead.
    const QString files = folder.path() + QStringLiteral("/files/") + subject;
    bool changed = false;
    badfolders::MessageCloser closer;
    closer.whileOpen = [&] {
        const msg_WIN* w = forms::loaded<msg_WIN>();
        if (changed || !w || !w->isVisible()
            || !w->lblWellDoneYouFound->Caption().startsWith(u"Congratulations"))
            return;
        changed = true;
        for (const QString& word : first)
            changed = changed && QFile::remove(files + u'/' + word + QStringLiteral(".edi"));
        for (const QString& word : second)
            changed = changed && writeWord(files, word, hueOf(word), secondReads);
    };
    QMap<QString, QList<int>> cardsOf;
    for (int i = 0; i < 12; ++i)
        cardsOf[page->imgMATCH[std::size_t(i)]->Tag] << i;
    click(page->picCARD[std::size_t(cardsOf[turned].last())]);
    for (auto it = cardsOf.cbegin(); it != cardsOf.cend() && page; ++it)
        if (it.key() != turned) {
            click(page->picCARD[std::size_t(it.value()[0])]);
            click(page->picCARD[std::size_t(it.value()[1])]);
        }
    QVERIFY(page);
    QCOMPARE(closer.shown.size(), 6 + 1);
    QVERIFY(changed);

    // The second game, dealt on the same page from the words now in the folder.
    QCOMPARE(page->rules().lngPAIRS, 0);
    QTRY_VERIFY_WITH_TIMEOUT(page->picCARD[11]->isVisible(), 5000);
    click(page->picCARD[0]);
    const QString now = page->imgMATCH[0]->Tag;
    QVERIFY(second.contains(now));
    QVERIFY(page->imgMATCH[0]->isVisible());
    if (secondReads) {
        checkComesToShow(page->picCARD[0], fill(hueOf(now)));
    } else {
        // The card's own colour face down: red 255, green 229, blue 76.
        checkShowsNoPicture(page->picCARD[0], QColor(255, 229, 76));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(page->imgMATCH[0]->Picture().isNull());
    }
}

QTEST_MAIN(tst_memory_page)
#include "tst_memory_page.moc"
