// The mixed-up letters window over the real main window, game menu, result messages, letter keys
// of the control library and settings hive: opened from the game menu and played by real key
// presses and clicks on the offscreen window to a run of ten, with Enter judging once per press
// and messages closed by Enter. Plays from the sample data set beside the program.
#include "GamePageTest.h"
#include "LetterPageChecks.h"
#include "games/PaneDriver.h"
#include "games/frm_MIXEDUP.h"
#include "shell/clsm_REG.h"
#include "support/AudioEventLog.h"

#include <QLineEdit>

using namespace badfolders;
using namespace pagetest;
using namespace letterpages;

namespace {

frm_MIXEDUP* game() { return forms::loaded<frm_MIXEDUP>(); }

void pressEnter(QWidget* w)
{
    QTest::keyPress(w, Qt::Key_Return);
    QTest::keyRelease(w, Qt::Key_Return);
}

// Closes every result message with the Enter key as soon as it shows, noting its text; the
// release of that Enter reaches the text box once the message has gone, as a child's would.
class EnterCloser : public QObject {
public:
    EnterCloser()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            msg_WIN* w = forms::loaded<msg_WIN>();
            if (!w || !w->isVisible())
                return;
            texts << w->lblWellDoneYouFound->Caption();
            QTest::keyPress(w, Qt::Key_Return);
            QTimer::singleShot(0, [] {
                if (game())
                    QTest::keyRelease(game()->txtUNSCRAMBLED, Qt::Key_Return);
            });
        });
        poll.start(10);
    }
    QStringList texts;

private:
    QTimer poll;
};

} // namespace

class tst_mixedup_page : public GamePageTest {
    Q_OBJECT

private slots:
    void opensFromTheGameMenu();
    void enterJudgesOncePerPress();
    void wrongWordKeepsTheText();
    void letterKeysTypeAtTheCaret();
    void playsARunOfTenByKeysAndClicks();
    void spellsEachLetterForAMoment();
    void skipStartsTheRunAgain();
    void closeReturnsToTheGameMenu();
    void pictureFollowsTheWord_data();
    void pictureFollowsTheWord();
};

void tst_mixedup_page::opensFromTheGameMenu()
{
    checkOpensFromTheGameMenu<frm_MIXEDUP>(6);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(games::PaneCaption(game()->pneSELECT), QString("Check"));
    QCOMPARE(game()->lblMixedUpWords->Caption(), QString("mixed up words"));
    QCOMPARE(game()->lblSCRAMBLED->height(), 75); // 1125 twips
    for (int i = 0; i < 26; ++i)
        QCOMPARE(game()->pneCHARS.Caption(i), QString(QChar(u'A' + i)) + QChar(u'a' + i));

    // The word's letters mixed up, the word in the Tag, keys for its letters only.
    const QString word = game()->rules().strANSWER;
    QVERIFY(!word.isEmpty());
    QCOMPARE(game()->lblSCRAMBLED->Tag, word);
    QCOMPARE(mod_MAIN::strCURRENTWORD, word);
    QString shown = game()->lblSCRAMBLED->text();
    QVERIFY(shown != word);
    QString letters = word;
    std::sort(shown.begin(), shown.end());
    std::sort(letters.begin(), letters.end());
    QCOMPARE(shown, letters);
    for (int i = 0; i < 26; ++i)
        QCOMPARE(game()->pneCHARS[i]->isVisible(), word.contains(QChar(u'a' + i)));
    QTRY_VERIFY(!game()->picMAIN->Picture().isNull());
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(game()->txtUNSCRAMBLED->text(), QString());
    QTest::keyClicks(game()->txtUNSCRAMBLED, word.left(2));
    saveScreenshot(QStringLiteral("mixed-up-mid-word"));
    game()->txtUNSCRAMBLED->clear();
}

void tst_mixedup_page::enterJudgesOncePerPress()
{
    QPointer<frm_MIXEDUP> page = game();
    const QString word = page->rules().strANSWER;
    EnterCloser closer;
    QTest::keyClicks(page->txtUNSCRAMBLED, word);
    // A held Enter repeats its press: only the first one judges.
    pressEnter(page->txtUNSCRAMBLED);
    QVERIFY(page);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(page->txtUNSCRAMBLED, &repeat);
    settle();
    QCOMPARE(closer.texts, QStringList({ "Well done! The word is " + word + "." }));
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("1/10"));
    QCOMPARE(page->txtUNSCRAMBLED->text(), QString());
    QVERIFY(page->rules().strANSWER != word);
}

void tst_mixedup_page::wrongWordKeepsTheText()
{
    QPointer<frm_MIXEDUP> page = game();
    const QString word = page->rules().strANSWER;
    const QString wrong = word.toUpper();
    EnterCloser closer;
    QTest::keyClicks(page->txtUNSCRAMBLED, wrong);
    pressEnter(page->txtUNSCRAMBLED);
    settle();
    QCOMPARE(closer.texts, QStringList({ "Sorry, the word is " + word + "." }));
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(page->txtUNSCRAMBLED->text(), wrong);
    QVERIFY(page->rules().strANSWER != word);
    page->txtUNSCRAMBLED->clear();
}

void tst_mixedup_page::letterKeysTypeAtTheCaret()
{
    QPointer<frm_MIXEDUP> page = game();
    const QString word = page->rules().strANSWER;
    QTest::keyClicks(page->txtUNSCRAMBLED, word.mid(1));
    QTest::keyClick(page->txtUNSCRAMBLED, Qt::Key_Home);
    clickKey(page->pneCHARS, word.at(0));
    QCOMPARE(page->txtUNSCRAMBLED->text(), word);
    // What is selected is replaced.
    page->txtUNSCRAMBLED->selectAll();
    clickKey(page->pneCHARS, word.at(0));
    QCOMPARE(page->txtUNSCRAMBLED->text(), QString(word.at(0)));
    page->txtUNSCRAMBLED->clear();
}

void tst_mixedup_page::playsARunOfTenByKeysAndClicks()
{
    QPointer<frm_MIXEDUP> page = game();
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    const QString scoreBefore = mainWindow()->lablSCORE->Tag;
    EnterCloser closer;
    QStringList words;
    for (int k = 1; k <= 10; ++k) {
        const QString word = page->rules().strANSWER;
        words << word;
        if (k % 2) {
            // Typed on the keyboard, checked with Enter.
            QTest::keyClicks(page->txtUNSCRAMBLED, word);
            pressEnter(page->txtUNSCRAMBLED);
        } else {
            // Typed with the letter keys, checked with the button.
            for (QChar c : word)
                clickKey(page->pneCHARS, c);
            clickPane(page->pneSELECT);
        }
        settle();
        QVERIFY(page);
        if (k < 10)
            QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString::number(k) + "/10");
    }
    QStringList expected;
    for (const QString& w : words)
        expected << "Well done! The word is " + w + ".";
    expected << "Congratulations! You have won 10 points.";
    QCOMPARE(closer.texts, expected);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(mainWindow()->lablSCORE->Tag, QString::number(scoreBefore.toInt() + 10));
    clsm_REG store;
    QCOMPARE(store.RegLoad(mod_MAIN::HKCU, mod_MAIN::DetailsKey(),
                 mod_MAIN::HighScoreValueName(subject), "0"),
        QString("10"));
}

void tst_mixedup_page::spellsEachLetterForAMoment()
{
    QPointer<frm_MIXEDUP> page = game();
    const QString word = page->rules().strANSWER;
    EventLog sounds;
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(20);
    click(page->cmdPICBTN);
    ticker.stop();
    QVERIFY(page);
    // The program waited in its event loop, not in a busy count: timers ticked.
    QVERIFY(ticks > 0);
    // Each letter started in turn and was heard to its end, or for a moment before the next one
    // cut it off (a third of the pause is asked of a loaded machine's sound thread).
    QStringList started;
    const QList<audio::Event> events = sounds.take();
    for (const audio::Event& e : events) {
        if (e.type == audio::Event::Started)
            started << QFileInfo(e.name).fileName();
        if (e.type == audio::Event::Stopped)
            QVERIFY2(e.framesPlayed >= audio::kRate * frm_MIXEDUP::kSpellPauseMs / 3000,
                qPrintable(QStringLiteral("%1 cut off after %2 frames")
                               .arg(QFileInfo(e.name).fileName())
                               .arg(e.framesPlayed)));
    }
    QStringList letters;
    for (QChar c : word)
        letters << QString(c) + ".eda";
    QCOMPARE(started, letters);
}

void tst_mixedup_page::skipStartsTheRunAgain()
{
    QPointer<frm_MIXEDUP> page = game();
    EnterCloser closer;
    QTest::keyClicks(page->txtUNSCRAMBLED, page->rules().strANSWER);
    pressEnter(page->txtUNSCRAMBLED);
    settle();
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("1/10"));
    const QString word = page->rules().strANSWER;
    QTest::keyClicks(page->txtUNSCRAMBLED, QStringLiteral("ab"));
    click(page->cmdPASS);
    QVERIFY(page->rules().strANSWER != word);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    QCOMPARE(page->txtUNSCRAMBLED->text(), QString("ab"));
    QCOMPARE(closer.texts.size(), 1);
}

void tst_mixedup_page::closeReturnsToTheGameMenu() { checkCloseReturnsToTheGameMenu(game(), 10); }

// Played last, on a folder of its own: a skip from a picture to one that cannot be read leaves
// the box empty.
void tst_mixedup_page::pictureFollowsTheWord_data() { addPictureFollowsTheWordRows(); }

void tst_mixedup_page::pictureFollowsTheWord() { checkPictureFollowsTheWord<frm_MIXEDUP>(6); }

QTEST_MAIN(tst_mixedup_page)
#include "tst_mixedup_page.moc"
