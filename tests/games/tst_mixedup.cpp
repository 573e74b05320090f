// The rules of the mixed-up letters game, driven with scripted random numbers and a fake host:
// the scramble, the keys of a new game and of the next word, right and wrong words, a run of ten,
// the spelling, the skip, and folders that hold no word.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/MixedUpGame.h"
#include "games/WordDraw.h"
#include "games/WordSteps.h"
#include "platform/forms/Controls.h"

#include <QFileInfo>
#include <QtTest>

#include <algorithm>

using games::MixedUpGame;
using games::MixedUpHost;

namespace {

// Height handed to the table; each right word lowers the cover by a tenth of it, so one step is
// 154 and a full run of ten reaches -1540, as the tests below check.
constexpr int kScaleHeight = 1545;

// Records everything the rules make happen, one line each.
class FakeHost : public LetterLoggingHost<MixedUpHost, MixedUpGame> {
public:
    // Set by Table's constructor; NextWord and StartNewGame read its options, so the rules must
    // not call them before a Table has wired it.
    const TestSubject* folder = nullptr;
    QStringList labelAtMessage; // the run label while each message is open
    QList<double> coverAtMessage;
    QString typed;
    int spellUntil = -1; // SpellLetter answers false at this letter (-1: never)

    bool SpellLetter(const QString& letter) override
    {
        log << QStringLiteral("letter ") + letter;
        // The count is compared before it drops: with 2 the first two letters return true and the
        // third, at 0, returns false, which is why the spelling test sees only "h", "o", "t";
        // starting from -1 the count only falls further and never meets 0.
        return spellUntil-- != 0;
    }
    void ClearTyped() override
    {
        log << QStringLiteral("clear");
        typed.clear();
    }
    void TypeLetter(const QString& letter) override
    {
        log << QStringLiteral("type ") + letter;
        typed += letter;
    }
    // Forwards to the real rules, so that the rules' own call after a right word draws the next
    // word; the log line comes first so it sits before anything the draw records.
    void NextWord() override
    {
        log << QStringLiteral("next word");
        game->NextWord(folder->options());
    }
    // Likewise continues the rules after a wrong word, which is how a wrong check ends with
    // strANSWER drawn afresh.
    void StartNewGame() override
    {
        log << QStringLiteral("new game");
        game->StartNewGame(folder->options());
    }

private:
    // Captures the score and cover while a message is open, which shows the state before a run is
    // reset: a tenth right word shows "10/10" and -1540 although the game is at "0/10" afterwards.
    void noteAtMessage() override
    {
        labelAtMessage << game->scoreCaption();
        coverAtMessage << game->levelTop();
    }
};

// Holds the folder by reference, so the TestSubject must outlive the Table.
struct Table : GameTable<FakeHost, MixedUpGame> {
    const TestSubject& folder;
    explicit Table(const TestSubject& f)
        : GameTable(kScaleHeight)
        , folder(f)
    {
        host.folder = &folder;
    }
    // As the game menu opens the window: its load, then the listing and a new game again.
    void open()
    {
        game.Form_Load(folder.options());
        games::LoadPictureList(list, folder.options().subject);
        // A second draw after the load's; because a draw never gives the word before, a folder of
        // cat and dog ends here on dog when the load drew cat.
        game.StartNewGame(folder.options());
    }
    QString keys() const
    {
        QString shown;
        // Letter i stands for key i, so the result lists visible keys alphabetically and once
        // each: "other" gives "ehort".
        for (int i = 0; i < MixedUpGame::kKeys; ++i)
            if (game.keyVisible(i))
                shown += QChar(u'a' + i);
        return shown;
    }
    void check(const QString& typed)
    {
        // The host's text is set first, so after a right word ClearTyped empties it and after a
        // wrong one it stays as typed.
        host.typed = typed;
        game.Check(typed);
    }
};

// Taken by value and sorted, so two strings compare equal exactly when they hold the same letters
// the same number of times.
QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

} // namespace

class tst_mixedup : public QObject {
    Q_OBJECT

private slots:
    void scrambleWord_data();
    void scrambleWord();
    void newWordIsMixedUpNeverAsItself_data();
    void newWordIsMixedUpNeverAsItself();
    void keysOfANewGameAndOfTheNextWord_data();
    void keysOfANewGameAndOfTheNextWord();
    void rightWord();
    void wrongWordKeepsTheText_data();
    void wrongWordKeepsTheText();
    void tenRightWordsWinTenPoints();
    void skipStartsTheRunAgain();
    void spellsTheWordLetterByLetter();
    void letterKeysTypeAtTheCaret();
    void drawNeverTakesTheFirstEntryNorTheWordBefore();
    void foldersOfNoWordOrOne_data();
    void foldersOfNoWordOrOne();
};

void tst_mixedup::scrambleWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<QString>("mixed");
    using G = ScriptedRandomGuard;
    // Each character goes to a slot drawn among the empty ones, in their order.
    QTest::newRow("cat, last slots first")
        << "cat" << QList<double> { G::pick(2, 3), G::pick(1, 2), 0 } << "tac";
    // Zeros put each character in the first empty slot, giving the word back unchanged; the
    // scramble itself does not refuse that.
    QTest::newRow("cat, in order") << "cat" << QList<double> { 0, 0, 0 } << "cat";
    // Nine draws for nine characters, the blank included: the blank is placed like any letter.
    QTest::newRow("ice cream") << "ice cream"
                               << QList<double> { G::pick(8, 9), G::pick(0, 8), G::pick(3, 7),
                                      G::pick(0, 6), 0, 0, 0, 0, 0 }
                               << "c creeami";
    // No characters, so no draws, yet the scramble still reseeds once.
    QTest::newRow("empty") << "" << QList<double> {} << "";
}

void tst_mixedup::scrambleWord()
{
    QFETCH(QString, word);
    QFETCH(QList<double>, numbers);
    QFETCH(QString, mixed);
    TestSubject folder({});
    Table t(folder);
    ScriptedRandomGuard random;
    // After this start the counters are zeroed, so only the scramble's own reseed and draws are
    // counted below.
    t.game.StartNewGame(folder.options()); // hands the rules the generator
    random->numbers = numbers;
    random->reseeds = 0;
    random->draws = 0;
    const QString got = t.game.ScrambleWord(word);
    QCOMPARE(got, mixed);
    QCOMPARE(sorted(got), sorted(word));
    QCOMPARE(random->reseeds, 1);
    QCOMPARE(random->draws, int(word.size()));
}

void tst_mixedup::newWordIsMixedUpNeverAsItself_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QList<double>>("numbers"); // after the word's draw
    QTest::addColumn<bool>("changed");
    using G = ScriptedRandomGuard;
    QTest::newRow("mixed at once") << "cat" << QList<double> { G::pick(2, 3), 0, 0 } << true;
    // The first go with zeros gives "cat" back, so the rules scramble again: c takes slot 1 of
    // three, a the first empty slot 0, t slot 2, giving "act".
    QTest::newRow("mixed at the second go")
        << "cat" << QList<double> { 0, 0, 0, G::pick(1, 3), 0, 0 } << true;
    // A generator that gives the word back every time still ends.
    QTest::newRow("never mixed by the numbers") << "cat" << QList<double> {} << true;
    QTest::newRow("two letters") << "ox" << QList<double> {} << true;
    QTest::newRow("a double letter") << "llama" << QList<double> {} << true;
    // No arrangement changes these: accepted as they are.
    QTest::newRow("one letter") << "x" << QList<double> {} << false;
    QTest::newRow("one letter repeated") << "zzz" << QList<double> {} << false;
}

void tst_mixedup::newWordIsMixedUpNeverAsItself()
{
    QFETCH(QString, word);
    QFETCH(QList<double>, numbers);
    QFETCH(bool, changed);
    TestSubject folder({ "00 first", word });
    Table t(folder);
    games::LoadPictureList(t.list, folder.options().subject);
    ScriptedRandomGuard random;
    // The row's numbers follow three zeros so that they reach the scramble rather than the word's
    // draw.
    random->numbers = QList<double> { 0, 0, 0 } + numbers;
    t.game.StartNewGame(folder.options());
    QVERIFY(t.game.hasWord());
    // The plain word is held in three places, the tag, the answer and the host's current word,
    // while only the caption is mixed up.
    QCOMPARE(t.game.scrambledTag(), word);
    QCOMPARE(t.game.strANSWER, word);
    QCOMPARE(t.host.currentWord, word);
    QCOMPARE(t.game.scrambledCaption() != word, changed);
    QCOMPARE(sorted(t.game.scrambledCaption()), sorted(word));
}

void tst_mixedup::keysOfANewGameAndOfTheNextWord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("newGameKeys");
    QTest::addColumn<QString>("nextWordKeys");
    // A new game shows keys for every letter of the whole name, the prefix and the tag's letters
    // included; the next word shows only the word's letters "aelp".
    QTest::newRow("prefix and tag") << "ab apple type_uk"
                                    << "BRITISH"
                                    << "abeklptuy"
                                    << "aelp";
    // Keys stand only for lower-case letters: the capital C has no key, and in "Anna" the capital
    // A is covered by the lower-case a.
    QTest::newRow("a capital") << "Cat"
                               << "AMERICAN"
                               << "at"
                               << "at";
    QTest::newRow("a capital also in lower case") << "Anna"
                                                  << "AMERICAN"
                                                  << "an"
                                                  << "an";
}

void tst_mixedup::keysOfANewGameAndOfTheNextWord()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, newGameKeys);
    QFETCH(QString, nextWordKeys);
    // With three entries and the first never drawn, the word alternates between the name's word
    // and "other".
    TestSubject folder({ "00 first", name, "zz other" }, language);
    Table t(folder);
    games::LoadPictureList(t.list, folder.options().subject);
    ScriptedRandomGuard random; // every draw takes the first entry that can come
    t.game.StartNewGame(folder.options());
    QCOMPARE(t.keys(), newGameKeys);
    // The next word is "other"; then the name's word again, with the keys of the word alone.
    t.game.NextWord(folder.options());
    QCOMPARE(t.game.strANSWER, QString("other"));
    QCOMPARE(t.keys(), QString("ehort"));
    t.game.NextWord(folder.options());
    QCOMPARE(t.keys(), nextWordKeys);
}

void tst_mixedup::rightWord()
{
    TestSubject folder({ "00 first", "cat", "dog" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.open();
    QCOMPARE(t.game.strANSWER, QString("dog")); // the load drew cat, the menu's start dog
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    // At the start of a run the cover sits at -15 and the score reads "0/10".
    QCOMPARE(t.game.levelTop(), -15.0);
    t.check(QStringLiteral("dog"));
    // The score is raised before the message opens, so the message already shows "1/10".
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "spell dog", "recording dog.eda",
            "word: Well done! The word is dog. [dog]", "clear", "next word" }));
    QCOMPARE(t.host.labelAtMessage, QStringList({ "1/10" }));
    // One step up: the nearest whole tenth of 1545 twips, 154.5 going to the even 154.
    QCOMPARE(t.host.coverAtMessage, QList<double>({ -154.0 }));
    QCOMPARE(t.game.levelTop(), -154.0);
    QCOMPARE(t.game.scoreCaption(), QString("1/10"));
    QCOMPARE(t.host.typed, QString());
    QCOMPARE(t.game.strANSWER, QString("cat"));
}

void tst_mixedup::wrongWordKeepsTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a capital must be typed as one") << "Cat";
    QTest::newRow("a blank counts") << "cat ";
    QTest::newRow("letters out of order") << "act";
    QTest::newRow("nothing") << "";
}

void tst_mixedup::wrongWordKeepsTheText()
{
    QFETCH(QString, typed);
    TestSubject folder({ "00 first", "cat", "dog" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.open();
    t.check(QStringLiteral("dog")); // a run of one; the next word is cat
    t.host.log.clear();
    t.host.labelAtMessage.clear();
    t.host.coverAtMessage.clear();
    t.check(typed);
    // No spelling or recording: the Lose sound, the message naming the right word, then a new game
    // asked of the host.
    QCOMPARE(t.host.log,
        QStringList({ "sound Lose", "word: Sorry, the word is cat. [cat]", "new game" }));
    // While the message is open the run is already at zero and the cover at 0; the new game then
    // sets it to -15.
    QCOMPARE(t.host.labelAtMessage, QStringList({ "0/10" }));
    QCOMPARE(t.host.coverAtMessage, QList<double>({ 0.0 }));
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    QCOMPARE(t.game.levelTop(), -15.0);
    QCOMPARE(t.host.typed, typed);
    // The new game draws dog, since cat was the word before.
    QCOMPARE(t.game.strANSWER, QString("dog"));
}

void tst_mixedup::tenRightWordsWinTenPoints()
{
    TestSubject folder({ "00 first", "ant", "bee", "cow" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.open();
    for (int k = 1; k <= 9; ++k) {
        t.check(t.game.strANSWER);
        QCOMPARE(t.game.scoreCaption(), QString::number(k) + "/10");
        // Each right word lowers the cover by one whole step of 154.
        QCOMPARE(t.game.levelTop(), -154.0 * k);
    }
    const QString tenth = t.game.strANSWER;
    t.host.log.clear();
    t.host.labelAtMessage.clear();
    t.host.coverAtMessage.clear();
    t.check(tenth);
    // The tenth word's recording comes after its message, then the run's congratulations.
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "spell " + tenth,
            "word: Well done! The word is " + tenth + ". [" + tenth + "]",
            "recording " + tenth + ".eda", "sound Win",
            "congratulations: Congratulations! You have won 10 points.", "points 10", "clear",
            "next word" }));
    QCOMPARE(t.host.labelAtMessage, QStringList({ "10/10", "10/10" }));
    QCOMPARE(t.host.coverAtMessage, QList<double>({ -1540.0, -1540.0 }));
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    // After a win the cover is at 0, unlike the -15 of a new game or a skip.
    QCOMPARE(t.game.levelTop(), 0.0);
    QVERIFY(t.game.strANSWER != tenth);
}

void tst_mixedup::skipStartsTheRunAgain()
{
    TestSubject folder({ "00 first", "ant", "bee", "cow" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.open();
    t.check(t.game.strANSWER);
    t.check(t.game.strANSWER);
    QCOMPARE(t.game.scoreCaption(), QString("2/10"));
    const QString before = t.game.strANSWER;
    t.host.log.clear();
    t.host.typed = QStringLiteral("be");
    // A skip sounds only a click, with no message or Lose sound, and resets the run as a new game
    // does.
    t.game.cmdPASS_Click(folder.options());
    QCOMPARE(t.host.log, QStringList({ "sound ClickButton" }));
    QVERIFY(t.game.strANSWER != before);
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    QCOMPARE(t.game.levelTop(), -15.0);
    QCOMPARE(t.host.typed, QString("be")); // a skip keeps the text
}

void tst_mixedup::spellsTheWordLetterByLetter()
{
    TestSubject folder({ "00 first", "hot dog" });
    Table t(folder);
    games::LoadPictureList(t.list, folder.options().subject);
    t.game.StartNewGame(folder.options());
    t.game.cmdPICBTN_Click();
    QCOMPARE(t.host.log,
        QStringList({ "letter h", "letter o", "letter t", "letter  ", "letter d", "letter o",
            "letter g" }));
    // The game went away during the third letter's pause: nothing further.
    t.host.log.clear();
    t.host.spellUntil = 2;
    t.game.cmdPICBTN_Click();
    QCOMPARE(t.host.log, QStringList({ "letter h", "letter o", "letter t" }));

    t.host.log.clear();
    // A click on the picture plays the word's recording only.
    t.game.picMAIN_Click();
    QCOMPARE(t.host.log, QStringList({ "recording hot dog.eda" }));
}

void tst_mixedup::letterKeysTypeAtTheCaret()
{
    TestSubject folder({ "00 first", "cat" });
    Table t(folder);
    t.open();
    // The key's index chooses the letter and the lower-case letter is typed, each after a click
    // sound.
    t.game.pneCHARS_Click(2, QStringLiteral("Cc"));
    t.game.pneCHARS_Click(0, QStringLiteral("Aa"));
    QCOMPARE(
        t.host.log, QStringList({ "sound ClickButton", "type c", "sound ClickButton", "type a" }));
    t.host.log.clear();
    // An index past the keys does nothing, not even a click sound.
    t.game.pneCHARS_Click(26, QStringLiteral("??"));
    QVERIFY(t.host.log.isEmpty());
}

void tst_mixedup::drawNeverTakesTheFirstEntryNorTheWordBefore()
{
    // Only bee and cow can come: "00 ant" is the first entry, "emu type_uk" is of another variant
    // and "01 " holds no word.
    TestSubject folder({ "00 ant", "bee", "cow", "01 cow", "emu type_uk", "01 " });
    Table t(folder);
    games::LoadPictureList(t.list, folder.options().subject);
    QSet<QString> drawn;
    QString before;
    for (int round = 0; round < 60; ++round) {
        if (round % 2)
            t.game.NextWord(folder.options());
        else
            t.game.StartNewGame(folder.options());
        QVERIFY(t.game.hasWord());
        // No draw, whether by a new game or by the next word, repeats the word just before it.
        QVERIFY(t.game.strANSWER != before);
        QVERIFY(t.game.lngFILEINDEX != 0);
        before = t.game.strANSWER;
        drawn.insert(before);
    }
    QCOMPARE(drawn, QSet<QString>({ "bee", "cow" }));
}

void tst_mixedup::foldersOfNoWordOrOne_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("opened"); // the word the game opens on; empty for none
    QTest::addColumn<QString>("line"); // shown once there is no word to play
    QTest::newRow("empty folder") << QStringList {} << QString() << games::kNoWords;
    // A single file is the first entry, which is never drawn, so there is no word.
    QTest::newRow("one file") << QStringList { "cat" } << QString() << games::kNoWords;
    QTest::newRow("other variant only")
        << QStringList { "cat", "colour type_uk", "grey type_uk" } << QString() << games::kNoWords;
    QTest::newRow("empty words only")
        << QStringList { "01 ", " type_us", "  ", "02 " } << QString() << games::kNoWords;
    // The load draws the one word and the game menu's start keeps it; a skip finds no other.
    QTest::newRow("one word") << QStringList { "00 first", "cat" } << "cat" << games::kNoOtherWord;
}

void tst_mixedup::foldersOfNoWordOrOne()
{
    QFETCH(QStringList, names);
    QFETCH(QString, opened);
    QFETCH(QString, line);
    TestSubject folder(names);
    Table t(folder);
    ScriptedRandomGuard random;
    t.open();
    if (!opened.isEmpty()) {
        QVERIFY(t.game.hasWord());
        QCOMPARE(t.game.scrambledTag(), opened);
        QCOMPARE(t.host.currentWord, opened);
        QVERIFY(!t.game.picture().isNull());
        t.game.cmdPASS_Click(folder.options());
        t.host.log.clear();
    }
    // Without a word there is no picture, no current word and no keys, and the run stays at
    // "0/10".
    QVERIFY(!t.game.hasWord());
    QCOMPARE(t.game.scrambledCaption(), line);
    QVERIFY(t.game.picture().isNull());
    QCOMPARE(t.host.currentWord, QString());
    QCOMPARE(t.keys(), QString());
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));

    // Nothing to check, spell or say; a skip ends at once too.
    t.check(QStringLiteral(" "));
    t.game.cmdPICBTN_Click();
    t.game.picMAIN_Click();
    t.game.cmdPASS_Click(folder.options());
    // Only the final skip's click is logged; the check, the spelling and the picture click make no
    // sound or call at all.
    QCOMPARE(t.host.log, QStringList({ "sound ClickButton" }));
    QVERIFY(!t.game.hasWord());
}

QTEST_MAIN(tst_mixedup)
#include "tst_mixedup.moc"
