// The find-the-word window over the real main window, game menu, result messages, sound path and
// settings hive: opened from the game menu, revealed by its own timers and played to a run of
// ten by real clicks on the offscreen window. Plays from the sample data set beside the program.
#include "GamePageTest.h"
#include "controls/ModuleUnderTest.h"
#include "games/PaneDriver.h"
#include "games/frm_WORDCHSE.h"
#include "platform/com/Activation.h"
#include "platform/com/Host.h"
#include "shell/clsm_REG.h"
#include "shell/msg_WIN.h"
#include "support/AudioEventLog.h"

#include <QElapsedTimer>
#include <QPushButton>

using namespace pagetest;

namespace {

frm_WORDCHSE* game() { return forms::loaded<frm_WORDCHSE>(); }

com::HostedControl* choice(int index) { return (*game()->pneCHOOSE)[index]; }

int shownChoices()
{
    int n = 0;
    for (int i = 0; i < games::FindWordGame::kChoices; ++i)
        n += choice(i)->isVisible() ? 1 : 0;
    return n;
}

// The choice that shows the turn's word.
int rightChoice()
{
    for (int i = 0; i < games::FindWordGame::kChoices; ++i)
        if (games::PaneCaption(choice(i)) == game()->lblSPEAK->Caption())
            return i;
    return -1;
}

int wrongChoice()
{
    for (int i = 0; i < games::FindWordGame::kChoices; ++i)
        if (games::PaneCaption(choice(i)) != game()->lblSPEAK->Caption())
            return i;
    return -1;
}

// A click on the face of a choice, as the user gives it.
void clickChoice(int index) { clickPane(choice(index)); }

int chimes(EventLog& sounds)
{
    int n = 0;
    for (const QString& s : sounds.summary())
        n += s == QStringLiteral("+1.eda") ? 1 : 0;
    return n;
}

// Watches the choices appear, each at the moment it is shown (not when a poll notices it), in the
// page's own time: its time on clock (-1 when it came out of index order), the chimes heard by
// then, how many beats of the page's 400 ms timer had come, and whether a timer of 90 ms, started
// at the last beat, had fired first. Both run in the same event loop as the reveal, so a loaded
// machine delays them as much as it delays the reveal: what they measure is the page's timing, not
// the machine's.
class RevealWatch : public QObject {
public:
    RevealWatch(const QElapsedTimer& clock, EventLog& sounds)
        : clock(clock)
        , sounds(sounds)
    {
        afterBeat.setSingleShot(true);
        afterBeat.setTimerType(Qt::PreciseTimer);
        afterBeat.setInterval(90);
        connect(&afterBeat, &QTimer::timeout, this, [this] { beatPassed = true; });
        qApp->installEventFilter(this);
    }
    ~RevealWatch() override { qApp->removeEventFilter(this); }

    QList<qint64> appeared;
    QList<int> chimesHeard;
    QList<int> beatsBefore;
    QList<bool> afterItsBeat;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The page's beat, watched from its load on.
        if (!page && game()) {
            page = game();
            connect(page->tmrVISUAL, &forms::Timer::Tick, this, [this] {
                ++beats;
                beatPassed = false;
                afterBeat.start();
            });
        }
        if (event->type() != QEvent::Show || !page)
            return false;
        for (int i = 0; i < games::FindWordGame::kChoices; ++i) {
            if (watched != choice(i))
                continue;
            appeared << (i == appeared.size() ? clock.elapsed() : -1);
            chimesHeard << chimes(sounds);
            beatsBefore << beats;
            afterItsBeat << beatPassed;
        }
        return false;
    }

private:
    const QElapsedTimer& clock;
    EventLog& sounds;
    QPointer<frm_WORDCHSE> page;
    int beats = 0;
    QTimer afterBeat;
    bool beatPassed = false;
};

// Closes every result message once it has been open for holdMs, noting its text, the run label
// and the cover's place while it was open, and how many choices showed when it opened and when
// it closed.
class MessageCloser : public QObject {
public:
    explicit MessageCloser(int holdMs = 0)
    {
        connect(&poll, &QTimer::timeout, this, [this, holdMs] {
            msg_WIN* w = forms::loaded<msg_WIN>();
            if (!w || !w->isVisible())
                return;
            if (w != current) {
                current = w;
                open.start();
                texts << w->lblWellDoneYouFound->Caption();
                pictured << !w->picMAIN->Picture().isNull();
                runs << game()->lblScorefrm_MIXEDUP->Caption();
                covers << game()->shpLEVEL->y();
                shownAtOpen << shownChoices();
            }
            if (open.elapsed() < holdMs)
                return;
            shownAtClose << shownChoices();
            current = nullptr;
            click(w->cmdClosemsg_WIN);
        });
        poll.start(10);
    }
    QStringList texts;
    QList<bool> pictured;
    QStringList runs;
    QList<int> covers; // pixels
    QList<int> shownAtOpen, shownAtClose;

private:
    QTimer poll;
    QPointer<msg_WIN> current;
    QElapsedTimer open;
};

} // namespace

class tst_findword_page : public GamePageTest {
    Q_OBJECT

public:
    tst_findword_page()
        : GamePageTest(Start::GameMenu)
    {
    }

private:
    // Installed as a setup would: the choices find the control library by its records, wherever
    // the program folder is.
    void install() override { QCOMPARE(com::ServerRegister(moduleUnderTest()), com::S_OK); }

private slots:
    void opensFromTheGameMenuAndRevealsOnTheBeat();
    void choicesLieInTwoColumns();
    void revealGoesOnBehindAMessage();
    void playsARunOfTenByClicks();
    void pictureSpeaksItsWord();
    void closeReturnsToTheGameMenu();
};

void tst_findword_page::opensFromTheGameMenuAndRevealsOnTheBeat()
{
    EventLog sounds;
    QElapsedTimer clock;
    clock.start();
    RevealWatch watch(clock, sounds);
    checkOpensFromTheGameMenu<frm_WORDCHSE>(4);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game()->flbPICTURES.ListCount() >= 5);
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->lblChooseAWord->Caption(), QString("Find the word"));
    QCOMPARE(game()->tmrVISUAL->Interval(), 400);
    QCOMPARE(game()->tmrINTERVAL->Interval(), 100);
    QVERIFY(!game()->lblSPEAK->isVisible());
    QTRY_VERIFY(!game()->picMAIN->Picture().isNull());
    QVERIFY(game()->shpLEVEL->isVisible());
    QCOMPARE(game()->shpLEVEL->y(), 0);
    QVERIFY(rightChoice() >= 0);

    // The turn was dealt on activation, after the click: the five choices appear, each with one
    // chime, in index order on the beat of 400 ms after the first at 500 ms.
    QTRY_COMPARE_WITH_TIMEOUT(int(watch.appeared.size()), 5, 6000);
    QTest::qWait(600); // nothing more after the fifth
    QCOMPARE(watch.appeared.size(), 5);
    QVERIFY(!watch.appeared.contains(-1));
    QCOMPARE(watch.chimesHeard, QList<int>({ 1, 2, 3, 4, 5 }));
    QCOMPARE(chimes(sounds), 5);
    // Timers do not fire early by more than their coarse slack; a busy machine may delay them.
    for (int k = 0; k < 5; ++k)
        QVERIFY2(
            watch.appeared[k] >= 475 + 400 * k, qPrintable(QString::number(watch.appeared[k])));
    // In the page's own time, at least 350 ms between one choice and the next: each comes at a
    // beat of its own, never two in one beat, and the short timer's 100 ms after it.
    QVERIFY(!watch.beatsBefore.contains(0));
    for (int k = 1; k < 5; ++k)
        QVERIFY2(watch.beatsBefore[k] > watch.beatsBefore[k - 1],
            qPrintable(QString::number(watch.beatsBefore[k])));
    QCOMPARE(watch.afterItsBeat, QList<bool>(5, true));
    QVERIFY(!game()->tmrVISUAL->Enabled());
    QVERIFY(game()->tmrINTERVAL->Enabled()); // idles until the next turn
}

void tst_findword_page::choicesLieInTwoColumns()
{
    // From top to bottom 0, 3, 4, 1, 2, alternating left and right, all left of the picture.
    QList<int> byTop { 0, 1, 2, 3, 4 };
    std::sort(byTop.begin(), byTop.end(),
        [](int a, int b) { return choice(a)->geometry().top() < choice(b)->geometry().top(); });
    QCOMPARE(byTop, QList<int>({ 0, 3, 4, 1, 2 }));
    const int left = choice(0)->geometry().left(), right = choice(3)->geometry().left();
    QVERIFY(right >= left + choice(0)->width());
    for (int k = 0; k < 5; ++k) {
        const QRect r = choice(byTop[k])->geometry();
        QCOMPARE(r.size(), QSize(2775 / 15, 1095 / 15));
        QCOMPARE(r.left(), k % 2 == 0 ? left : right);
        QVERIFY(r.right() < game()->picMAIN->geometry().left());
        QVERIFY(r.bottom() < game()->height());
    }
    QCOMPARE(game()->picMAIN->size(), QSize(4515 / 15, 3435 / 15));
    QCOMPARE(game()->picSCALE->size(), QSize(555 / 15, 1545 / 15));
}

void tst_findword_page::revealGoesOnBehindAMessage()
{
    // A new turn after a finished reveal shows its first choice at the idle tick; a click on it
    // judges at once, and the rest appear behind the message, each with its chime.
    EventLog sounds;
    {
        MessageCloser closer(1900);
        clickChoice(wrongChoice());
        QTRY_VERIFY_WITH_TIMEOUT(closer.shownAtClose.size() == 1, 5000);
    }
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QTRY_VERIFY_WITH_TIMEOUT(choice(0)->isVisible(), 300);
    QCOMPARE(shownChoices(), 1);
    const int chimesBefore = chimes(sounds);
    MessageCloser closer(1900);
    clickChoice(0);
    QTRY_VERIFY_WITH_TIMEOUT(closer.shownAtClose.size() == 1, 5000);
    QCOMPARE(closer.shownAtOpen, QList<int>({ 1 }));
    QCOMPARE(closer.shownAtClose, QList<int>({ 5 }));
    QCOMPARE(chimes(sounds), chimesBefore + 4);
}

void tst_findword_page::playsARunOfTenByClicks()
{
    QPointer<frm_WORDCHSE> page = game();
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    MessageCloser closer;

    // A wrong choice first: the run and the bar start over.
    QTRY_VERIFY_WITH_TIMEOUT(shownChoices() == 5, 5000);
    const QString missed = page->lblSPEAK->Caption();
    clickChoice(wrongChoice());
    QVERIFY(page);
    QCOMPARE(closer.texts, QStringList({ "Sorry, the word is " + missed }));
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QVERIFY(page->lblSPEAK->Caption() != missed);

    // Ten right choices, each clicked as soon as it shows.
    QStringList words;
    for (int k = 1; k <= 10; ++k) {
        const int right = rightChoice();
        QVERIFY(right >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(choice(right)->isVisible(), 5000);
        words << page->lblSPEAK->Caption();
        clickChoice(right);
        QVERIFY(page);
        if (k < 10)
            QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString::number(k) + "/10");
    }
    QCOMPARE(closer.texts.size(), 1 + 10 + 1);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(closer.texts[1 + k], "Well done! The word is " + words[k] + ".");
        QCOMPARE(closer.runs[1 + k], QString::number(k + 1) + "/10");
        // Whole steps of the tenth of the bar, rounded halves to even: 154 twips.
        QCOMPARE(closer.covers[1 + k], int(std::lround(-(k + 1) * 154 / 15.0)));
    }
    QCOMPARE(closer.texts.last(), QString("Congratulations! You have won 10 points."));
    QCOMPARE(closer.runs.last(), QString("0/10"));
    QCOMPARE(closer.covers.last(), 0);
    QVERIFY(!closer.pictured.contains(false));
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 10));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
                 mod_MAIN::HighScoreValueName(subject), "0"),
        QString("10"));

    // The turn stays: the same word, its choices on show, the run and the bar empty.
    QCOMPARE(page->lblSPEAK->Caption(), words.last());
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(page->shpLEVEL->y(), 0);
    QVERIFY(choice(rightChoice())->isVisible());
}

void tst_findword_page::pictureSpeaksItsWord()
{
    EventLog sounds;
    click(game()->picMAIN);
    QVERIFY(sounds.summary().contains("+" + game()->lblSPEAK->Caption() + ".eda"));
}

void tst_findword_page::closeReturnsToTheGameMenu()
{
    checkCloseReturnsToTheGameMenu(game(), 10);
    QVERIFY(!game());
}

QTEST_MAIN(tst_findword_page)
#include "tst_findword_page.moc"
