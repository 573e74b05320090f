// The rules of the find-the-word game, driven with scripted random numbers and a fake host: the
// deal of a turn, the captions, the reveal, judging, the run of ten, the cover, and folders too
// poor to play.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/FindWordGame.h"
#include "games/WordSteps.h"
#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

#include <QFileInfo>
#include <QSet>
#include <QtTest>

using games::FindWordGame;
using games::FindWordHost;
using games::GameOptions;
using G = ScriptedRandomGuard;

namespace {

// Records everything the rules make happen, one line each.
class FakeHost : public LoggingHost<FindWordHost, FindWordGame> {
public:
    QStringList runAtMessage; // the run label while each message is open
    QList<double> coverAtMessage;
    bool visual = false;
    bool interval = false;
    int scaleHeight = 1545;

    void SetTimer(Timer timer, bool on) override
    {
        (timer == Timer::Visual ? visual : interval) = on;
    }
    bool ShowWin(const QString& head, const QString& text, const QString& word) override
    {
        log << QStringLiteral("win: %1 [%2]").arg(head + text, word);
        return atMessage();
    }
    int ScaleHeight() const override { return scaleHeight; }

private:
    void noteAtMessage() override
    {
        runAtMessage << game->runCaption();
        coverAtMessage << game->coverTop();
    }
};

// A game of a subject over a fake host and its own picture list.
struct Table : GameTable<FakeHost, FindWordGame> {
    explicit Table(const TestSubject& subject)
    {
        host.variant = subject.options().language;
        games::LoadPictureList(list, subject.options().subject);
    }
    QStringList captions() const
    {
        QStringList c;
        for (int i = 0; i < FindWordGame::kChoices; ++i)
            c << game.choice(i).caption;
        return c;
    }
    int shown() const
    {
        int n = 0;
        for (int i = 0; i < FindWordGame::kChoices; ++i)
            n += game.choice(i).visible ? 1 : 0;
        return n;
    }
    // The timers as the window runs them, until all five choices show.
    void reveal()
    {
        while (game.lngREVEALED < FindWordGame::kChoices) {
            game.tmrVISUAL_Timer();
            game.tmrINTERVAL_Timer();
        }
    }
    // Index of a choice that shows caption.
    int choiceOf(const QString& caption) const { return int(captions().indexOf(caption)); }
    int wrongChoice() const
    {
        for (int i = 0; i < FindWordGame::kChoices; ++i)
            if (game.choice(i).caption != game.lblSPEAK)
                return i;
        return -1;
    }
};

const QStringList kEight { "ant", "bee", "cow", "dog", "emu", "fox", "goat", "hen" };

} // namespace

class tst_findword : public QObject {
    Q_OBJECT

private slots:
    void scriptedTurn();
    void turnsOfAListing_data();
    void turnsOfAListing();
    void revealShowsOneChoicePerBeatWithTheChime();
    void revealAfterAFinishedOneStartsAtTheIdleTick();
    void rightChoice();
    void wrongChoice();
    void tenRightWinTenPoints();
    void coverPositions_data();
    void coverPositions();
    void tooFewWords_data();
    void tooFewWords();
    void pictureSpeaksItsWord();
    void unreadablePictureLeavesTheBoxEmpty();
};

void tst_findword::scriptedTurn()
{
    // Sorted: 0 "01 cat", 1 "01 color type_us", 2 "01 colour type_uk", 3 "cat", 4 "dog",
    // 5 "hen", 6 "owl", 7 "pig".
    TestSubject subject(
        { "01 colour type_uk", "01 color type_us", "cat", "01 cat", "dog", "hen", "pig", "owl" });
    Table t(subject);
    t.game.lblSPEAK = QStringLiteral("cat"); // the previous turn's word
    ScriptedRandomGuard random;
    // Each pick reseeds and draws three times and keeps the last draw.
    const auto pick
        = [&](int index, int count) { random->numbers << 0.9 << 0.9 << G::pick(index, count); };
    pick(0, 5); // the word among color dog hen owl pig: neither "cat" nor the British colour
    pick(1, 6); // others of the variant: "cat" among 01 cat, cat, dog, hen, owl, pig
    pick(0, 5); // "01 cat"
    pick(3, 4); // "pig" among dog hen owl pig
    pick(0, 3); // the last of the variant too: "dog" among dog hen owl
    pick(4, 5); // choice 0: dog
    pick(0, 4); // choice 1: color
    pick(2, 3); // choice 2: pig
    pick(0, 2); // choice 3: cat
    pick(0, 1); // choice 4: 01 cat
    t.game.Form_Activate(subject.options());

    QCOMPARE(t.game.lblSPEAK, QString("color"));
    QCOMPARE(t.captions(), QStringList({ "dog", "color", "pig", "cat", "cat" }));
    QCOMPARE(random->draws, 10 * 3);
    QCOMPARE(random->reseeds, 10 * 3);
    QVERIFY(t.game.lstLIST.isEmpty());
    QCOMPARE(t.game.lngFILECOUNT, 8);
    QCOMPARE(t.game.lngREVEALED, 0);
    QCOMPARE(t.shown(), 0);
    QVERIFY(t.host.visual);
    QVERIFY(!t.game.picture().isNull());
    QVERIFY(!t.game.noWords());
    QVERIFY(t.host.log.isEmpty());
}

void tst_findword::turnsOfAListing_data()
{
    addVariantRows(); // words: the words a turn can ask
    QTest::newRow("duplicates by prefix") << QStringList { "01 cat", "cat", "02 dog", "dog", "hen",
        "pig", "owl" } << "AMERICAN" << QStringList { "cat", "dog", "hen", "pig", "owl" };
    QTest::newRow("two words, each twice") << QStringList { "01 cat", "cat", "02 dog", "dog" }
                                           << "AMERICAN" << QStringList { "cat", "dog" };
    QTest::newRow("empty words are never used")
        << QStringList { "", "01 ", " type_us", "   ", "cat", "dog", "hen", "pig", "owl" }
        << "AMERICAN" << QStringList { "cat", "dog", "hen", "pig", "owl" };
}

void tst_findword::turnsOfAListing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    TestSubject subject(names, language);
    Table t(subject);
    const QSet<QString> usable(words.begin(), words.end());
    int fittingFiles = 0;
    for (const QString& name : names)
        if (usable.contains(FindWordGame::WordOf(name + ".edi"))
            && wordfiles::FitsLanguage(name, language))
            ++fittingFiles;
    t.game.Form_Activate(subject.options());
    QString previous;
    QSet<QString> asked;
    for (int turn = 0; turn < 60; ++turn) {
        if (turn > 0)
            t.game.NextWord();
        const QString word = t.game.lblSPEAK;
        QVERIFY2(usable.contains(word), qPrintable(word));
        QVERIFY2(word != previous, qPrintable(word)); // never twice in a row
        asked.insert(word);
        previous = word;

        const QStringList captions = t.captions();
        QVERIFY(captions.contains(word));
        // The word and four others of the variant when the folder has them: never a choice of
        // the other variant, which would have no caption.
        int filled = 0;
        for (const QString& c : captions) {
            if (c.isEmpty())
                continue;
            ++filled;
            QVERIFY2(usable.contains(c), qPrintable(c));
        }
        QCOMPARE(filled, std::min(fittingFiles, 5));
        QVERIFY(t.game.lstLIST.isEmpty());
        QCOMPARE(t.shown(), 0);
        QCOMPARE(t.game.lngREVEALED, 0);
    }
    QCOMPARE(asked, usable);
}

void tst_findword::revealShowsOneChoicePerBeatWithTheChime()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    QVERIFY(t.host.visual && !t.host.interval);
    for (int k = 0; k < FindWordGame::kChoices; ++k) {
        t.game.tmrVISUAL_Timer(); // 400 ms beat
        QVERIFY(t.host.interval && t.host.visual);
        QCOMPARE(t.shown(), k);
        t.game.tmrINTERVAL_Timer(); // 100 ms later: the next choice, with the chime
        QVERIFY(!t.host.interval);
        QCOMPARE(t.shown(), k + 1);
        QVERIFY(t.game.choice(k).visible);
        QCOMPARE(t.host.log.size(), k + 1);
        QCOMPARE(t.host.log.last(), QString("recording 1.eda"));
    }
    // The beat after the fifth switches itself off; the short timer stays on and idles.
    t.game.tmrVISUAL_Timer();
    QVERIFY(!t.host.visual && t.host.interval);
    t.game.tmrINTERVAL_Timer();
    t.game.tmrINTERVAL_Timer();
    QVERIFY(!t.host.visual && t.host.interval);
    QCOMPARE(t.shown(), 5);
    QCOMPARE(t.host.log.size(), 5);
}

void tst_findword::revealAfterAFinishedOneStartsAtTheIdleTick()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    t.reveal();
    t.game.tmrVISUAL_Timer();
    QVERIFY(t.host.interval && !t.host.visual);
    t.game.NextWord();
    QVERIFY(t.host.visual && t.host.interval);
    t.game.tmrINTERVAL_Timer(); // the idle tick shows choice 0 at once
    QCOMPARE(t.shown(), 1);
    QVERIFY(t.game.choice(0).visible);
    QVERIFY(!t.host.interval);
}

void tst_findword::rightChoice()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    t.reveal();
    t.host.log.clear();
    const QString word = t.game.lblSPEAK;
    t.game.pneCHOOSE_Click(t.choiceOf(word));
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "recording " + word + ".eda",
            "win: Well done! The word is " + word + ". [" + word + "]" }));
    QCOMPARE(t.host.runAtMessage, QStringList({ "1/10" }));
    QCOMPARE(t.game.runCaption(), QString("1/10"));
    QCOMPARE(t.game.coverTop(), -154.0);
    // The next turn: another word, its choices hidden until revealed.
    QVERIFY(t.game.lblSPEAK != word);
    QCOMPARE(t.shown(), 0);
    QCOMPARE(t.game.lngREVEALED, 0);
}

void tst_findword::wrongChoice()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    t.reveal();
    t.game.pneCHOOSE_Click(t.choiceOf(t.game.lblSPEAK));
    t.reveal();
    t.host.log.clear();
    t.host.runAtMessage.clear();
    t.host.coverAtMessage.clear();
    const QString word = t.game.lblSPEAK;
    t.game.pneCHOOSE_Click(t.wrongChoice());
    QCOMPARE(t.host.log,
        QStringList({ "sound Lose", "win: Sorry, the word is " + word + " [" + word + "]" }));
    QCOMPARE(t.host.runAtMessage, QStringList({ "0/10" }));
    QCOMPARE(t.host.coverAtMessage, QList<double>({ 0.0 }));
    QVERIFY(t.game.lblSPEAK != word);
    QCOMPARE(t.shown(), 0);
}

void tst_findword::tenRightWinTenPoints()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    for (int k = 1; k <= 9; ++k) {
        t.reveal();
        t.game.pneCHOOSE_Click(t.choiceOf(t.game.lblSPEAK));
        QCOMPARE(t.game.runCaption(), QString::number(k) + "/10");
    }
    t.reveal();
    t.host.log.clear();
    t.host.runAtMessage.clear();
    t.host.coverAtMessage.clear();
    const QString word = t.game.lblSPEAK;
    const QStringList captions = t.captions();
    t.game.pneCHOOSE_Click(t.choiceOf(word));
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "recording " + word + ".eda",
            "win: Well done! The word is " + word + ". [" + word + "]", "sound Win",
            "congratulations: Congratulations! You have won 10 points.", "points 10" }));
    // The praise shows the full run and bar, the congratulations the emptied ones.
    QCOMPARE(t.host.runAtMessage, QStringList({ "10/10", "0/10" }));
    QCOMPARE(t.host.coverAtMessage, QList<double>({ -1540.0, 0.0 }));
    QCOMPARE(t.game.runCaption(), QString("0/10"));
    QCOMPARE(t.game.coverTop(), 0.0);
    // No new turn: the same word and choices stay on show; a right choice starts a new run.
    QCOMPARE(t.game.lblSPEAK, word);
    QCOMPARE(t.captions(), captions);
    QCOMPARE(t.shown(), 5);
    t.game.pneCHOOSE_Click(t.choiceOf(word));
    QCOMPARE(t.game.runCaption(), QString("1/10"));
    QVERIFY(t.game.lblSPEAK != word);
}

void tst_findword::coverPositions_data()
{
    QTest::addColumn<int>("scaleHeight"); // twips
    QTest::addColumn<int>("runAtActivation");
    QTest::addColumn<double>("activationTop");
    QTest::addColumn<QList<double>>("judgedTops"); // after 1, 2, 3 right choices

    // Judging moves by whole steps, the tenth rounded with halves to even; activation uses the
    // unrounded tenth.
    QTest::newRow("1545: step 154") << 1545 << 0 << 0.0 << QList<double> { -154, -308, -462 };
    QTest::newRow("1545, run 3 at activation")
        << 1545 << 3 << -463.5 << QList<double> { -616, -770, -924 };
    QTest::newRow("1535: step 154") << 1535 << 1 << -153.5 << QList<double> { -308, -462, -616 };
    QTest::newRow("1525: step 152") << 1525 << 0 << 0.0 << QList<double> { -152, -304, -456 };
}

void tst_findword::coverPositions()
{
    QFETCH(int, scaleHeight);
    QFETCH(int, runAtActivation);
    QFETCH(double, activationTop);
    QFETCH(QList<double>, judgedTops);
    TestSubject subject(kEight);
    Table t(subject);
    t.host.scaleHeight = scaleHeight;
    QVERIFY(!t.game.coverShown());
    t.game.lngSCORE = runAtActivation;
    t.game.Form_Activate(subject.options());
    QVERIFY(t.game.coverShown());
    QCOMPARE(t.game.coverTop(), activationTop);
    QCOMPARE(t.game.runCaption(), QString::number(runAtActivation) + "/10");
    for (double top : judgedTops) {
        t.reveal();
        t.game.pneCHOOSE_Click(t.choiceOf(t.game.lblSPEAK));
        QCOMPARE(t.game.coverTop(), top);
    }
    t.reveal();
    t.game.pneCHOOSE_Click(t.wrongChoice());
    QCOMPARE(t.game.coverTop(), 0.0);
}

void tst_findword::tooFewWords_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words"); // the words of two turns in a row; none: no turn
    QTest::addColumn<QStringList>("captions"); // of the first turn

    const QStringList none(5, QString());
    QTest::newRow("no folder") << QStringList() << "AMERICAN" << QStringList() << none;
    QTest::newRow("only empty words")
        << QStringList { "", "01 ", " type_us" } << "AMERICAN" << QStringList() << none;
    QTest::newRow("one word") << QStringList { "cat" } << "AMERICAN" << QStringList() << none;
    QTest::newRow("one word in three files")
        << QStringList { "cat", "01 cat", "02 cat type_us" } << "AMERICAN" << QStringList() << none;
    QTest::newRow("one word of the variant")
        << QStringList { "cat", "dog type_uk", "hen type_uk", "owl type_uk", "pig type_uk" }
        << "AMERICAN" << QStringList() << none;
    // Every draw takes the first candidate; the choices the folder cannot fill stay empty.
    QTest::newRow("two words") << QStringList { "cat", "dog" } << "AMERICAN"
                               << QStringList { "cat", "dog" }
                               << QStringList { "cat", "dog", "", "", "" };
    QTest::newRow("two words of the variant")
        << QStringList { "colour type_uk", "color type_us", "gray type_us", "cat" } << "BRITISH"
        << QStringList { "cat", "colour" } << QStringList { "cat", "colour", "", "", "" };
    QTest::newRow("four words of the variant")
        << QStringList { "ant", "bee", "cow", "dog", "emu type_uk" } << "AMERICAN"
        << QStringList { "ant", "bee" } << QStringList { "ant", "bee", "cow", "dog", "" };
}

void tst_findword::tooFewWords()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    QFETCH(QStringList, captions);
    TestSubject subject(names, language);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.Form_Activate(subject.options()); // ends at once either way
    if (words.isEmpty()) {
        QVERIFY(t.game.noWords());
        QVERIFY(!t.host.visual);
        QCOMPARE(t.captions(), captions);
        QVERIFY(t.game.picture().isNull());
        t.game.tmrVISUAL_Timer();
        t.game.tmrINTERVAL_Timer();
        t.game.picMAIN_Click();
        for (int i = 0; i < FindWordGame::kChoices; ++i)
            t.game.pneCHOOSE_Click(i);
        QCOMPARE(t.shown(), 0);
        QVERIFY(t.host.log.isEmpty());
        QCOMPARE(t.game.runCaption(), QString("0/10"));
        return;
    }
    QVERIFY(!t.game.noWords());
    QCOMPARE(t.game.lblSPEAK, words[0]);
    QCOMPARE(t.captions(), captions);
    t.reveal();
    // A choice without a caption never shows, never chimes and takes no click.
    const int filled = int(captions.size() - captions.count(QString()));
    QCOMPARE(t.shown(), filled);
    for (int i = 0; i < FindWordGame::kChoices; ++i)
        if (captions[i].isEmpty())
            t.game.pneCHOOSE_Click(i);
    QCOMPARE(t.host.log, QStringList(filled, QStringLiteral("recording 1.eda")));
    t.game.pneCHOOSE_Click(t.choiceOf(words[0]));
    QCOMPARE(t.game.lblSPEAK, words[1]);
    QCOMPARE(t.game.runCaption(), QString("1/10"));
}

void tst_findword::pictureSpeaksItsWord()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.Form_Activate(subject.options());
    // Before any choice shows: the picture speaks, a hidden choice takes no click.
    t.game.picMAIN_Click();
    t.game.pneCHOOSE_Click(t.choiceOf(t.game.lblSPEAK));
    t.game.pneCHOOSE_Click(-1);
    t.game.pneCHOOSE_Click(5);
    QCOMPARE(t.host.log, QStringList({ "recording " + t.game.lblSPEAK + ".eda" }));
    QCOMPARE(t.game.runCaption(), QString("0/10"));
}

void tst_findword::unreadablePictureLeavesTheBoxEmpty()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.host.unreadable.insert(QStringLiteral("bee.edi"));
    ScriptedRandomGuard random;
    t.game.Form_Activate(subject.options()); // ant, readable
    QCOMPARE(t.game.lblSPEAK, QString("ant"));
    QVERIFY(!t.game.picture().isNull());
    t.game.NextWord(); // bee, the first word other than ant: unreadable
    QCOMPARE(t.game.lblSPEAK, QString("bee"));
    QVERIFY(t.game.picture().isNull());
}

QTEST_MAIN(tst_findword)
#include "tst_findword.moc"
