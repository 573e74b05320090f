// The find-the-word window on the table of hostile subject folders (BadFolders.h). Each case
// opens the real page from the game menu, lets the reveal run, clicks the picture, a wrong and a
// right choice by real clicks, clicks the pictures of the result messages (which speak the
// recordings) and closes them, and ends with a page that still answers and goes back to the game
// menu. A folder with too few words deals no turn and says so. A watchdog ends the run when a case
// hangs.
#include "BadFolders.h"
#include "games/PaneDriver.h"
#include "games/frm_WORDCHSE.h"
#include "platform/com/Host.h"

using namespace badfolders;
using games::FindWordGame;

namespace {

frm_WORDCHSE* game() { return forms::loaded<frm_WORDCHSE>(); }
com::HostedControl* choice(int index) { return (*game()->pneCHOOSE)[index]; }

void clickChoice(int index)
{
    timedClick("a choice", [index] { clickPane(choice(index)); });
}

// The first choice whose caption is (or is not) the turn's word; -1 when there is none.
int choiceWhere(bool right)
{
    for (int i = 0; i < FindWordGame::kChoices; ++i)
        if ((games::PaneCaption(choice(i)) == game()->lblSPEAK->Caption()) == right)
            return i;
    return -1;
}

// What the game can make of the folder: turns, or none.
enum class Expect { NoWords, Turns };

} // namespace

Q_DECLARE_METATYPE(Expect)

class tst_baddata_findword : public BadFolderTest {
    Q_OBJECT

public:
    tst_baddata_findword()
        : BadFolderTest(std::type_identity<frm_WORDCHSE>(), 4, std::chrono::seconds(60))
    {
    }

private:
    void addCases() override;
    void play(const QString& subject) override;
    void playNoWords();
    void playTurns(const QString& subject);
    void checkTurn();
};

void tst_baddata_findword::addCases()
{
    addRows<Expect>({
        { "no files folder", Expect::NoWords },
        { "no subject folder", Expect::NoWords },
        { "empty subject folder", Expect::NoWords },
        { "subject folder is a file", Expect::NoWords },
        { "six pictures only", Expect::Turns },
        { "folders named like pictures", Expect::Turns },
        { "special files named like pictures", Expect::NoWords },
        { "pictures that are not pictures", Expect::Turns },
        { "pictures of huge dimensions", Expect::Turns },
        { "icons larger inside than they say", Expect::Turns },
        { "GIF screens far larger than their frames", Expect::Turns },
        { "PNG strips of 4096 x 2", Expect::Turns },
        { "GIF strips of 4000 x 1", Expect::Turns },
        { "pictures nobody may read", Expect::Turns },
        { "recordings that are not waves", Expect::Turns },
        { "folders named like recordings", Expect::Turns },
        { "special files named like recordings", Expect::Turns },
        { "odd file names", Expect::Turns },
        { "names that climb out of the folder", Expect::Turns },
        { "very long names", Expect::Turns },
        { "very long names without blanks", Expect::Turns },
        { "names that give too few words", Expect::Turns }, // two words: cow and hen
        { "names of the other variant only", Expect::NoWords },
        { "names that are not UTF-8", Expect::NoWords },
        { "a very full folder", Expect::Turns },
        { "subject written in another case, not ASCII", Expect::Turns },
        { kSlowPictures, Expect::Turns },
    });
}

void tst_baddata_findword::play(const QString& subject)
{
    QFETCH(Expect, expect);
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    if (expect == Expect::NoWords)
        playNoWords();
    else
        playTurns(subject);
}

void tst_baddata_findword::playNoWords()
{
    QPointer<frm_WORDCHSE> page = game();
    MessageCloser closer;
    // Past the time the first choice would show: nothing shows, and the prompt says why in one
    // line.
    QTest::qWait(700);
    for (int i = 0; i < FindWordGame::kChoices; ++i)
        QVERIFY(!choice(i)->isVisible());
    QVERIFY(page->rules().noWords());
    QCOMPARE(page->lblChooseAWord->Caption(), frm_WORDCHSE::kTooFewWords);
    QVERIFY(fitsIn(page->lblChooseAWord)(page->lblChooseAWord->Caption()));
    keepPicture(mainWindow(), 0);
    QVERIFY(page->picMAIN->Picture().isNull());
    QVERIFY(!page->tmrVISUAL->Enabled());
    click(page->picMAIN);
    QVERIFY(page);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    settle();
    QCOMPARE(closer.shown.size(), 0);
}

void tst_baddata_findword::checkTurn()
{
    // The word is among the choices, every caption is the word of a listed file, and the picture
    // (once it has arrived) is that of a file of the word, or none when no such file could be
    // read.
    QTRY_VERIFY_WITH_TIMEOUT(game()->rules().picture().arrived(), 30000);
    settle();
    const QString word = game()->lblSPEAK->Caption();
    QVERIFY(!word.isEmpty());
    QVERIFY(choiceWhere(true) >= 0);
    const forms::FileListBox& list = game()->flbPICTURES;
    QSet<QString> words;
    bool readable = false, unreadable = false;
    for (const QString& name : list.Files()) {
        const QString w = FindWordGame::WordOf(name);
        words.insert(w);
        if (w != word)
            continue;
        const bool reads = readsAsPicture(list.Path() + u'/' + name);
        readable = readable || reads;
        unreadable = unreadable || !reads;
    }
    for (int i = 0; i < FindWordGame::kChoices; ++i) {
        const QString caption = games::PaneCaption(choice(i));
        QVERIFY2(caption.isEmpty() || words.contains(caption), qPrintable(caption));
    }
    if (game()->picMAIN->Picture().isNull())
        QVERIFY2(unreadable, qPrintable(word));
    else
        QVERIFY2(readable, qPrintable(word));
}

void tst_baddata_findword::playTurns(const QString& subject)
{
    QPointer<frm_WORDCHSE> page = game();
    // Every choice with a caption shows; one without (a folder of fewer than five words) never.
    QTRY_VERIFY_WITH_TIMEOUT(page->rules().lngREVEALED == FindWordGame::kChoices, 5000);
    int shown = 0;
    for (int i = 0; i < FindWordGame::kChoices; ++i) {
        QCOMPARE(choice(i)->isVisible(), !games::PaneCaption(choice(i)).isEmpty());
        shown += choice(i)->isVisible() ? 1 : 0;
    }
    QVERIFY(shown >= 2);
    QCOMPARE(page->lblChooseAWord->Caption(), frm_WORDCHSE::kTitle);
    checkTurn();
    if (QTest::currentTestFailed())
        return;
    click(page->picMAIN);

    MessageCloser closer;
    QList<Shown> expected;
    // A wrong choice, when the turn has one: the word is named, the run starts over.
    if (const int wrong = choiceWhere(false); wrong >= 0) {
        const QString word = page->lblSPEAK->Caption();
        clickChoice(wrong);
        QVERIFY(page);
        expected.append(
            winMessage(QStringLiteral("Sorry, the word is ") + word, recordingOf(subject, word)));
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
        checkTurn();
        if (QTest::currentTestFailed())
            return;
    }
    // A right one, as soon as it shows.
    const int right = choiceWhere(true);
    QTRY_VERIFY_WITH_TIMEOUT(choice(right)->isVisible(), 5000);
    const QString word = page->lblSPEAK->Caption();
    clickChoice(right);
    QVERIFY(page);
    expected.append(winMessage(
        QStringLiteral("Well done! The word is ") + word + u'.', recordingOf(subject, word)));
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("1/10"));
    checkShown(closer.shown, expected);
}

QTEST_MAIN(tst_baddata_findword)
#include "tst_baddata_findword.moc"
