// The rules of the hidden-words game, driven with scripted random numbers and a fake host: the
// draw and the mask of a new word, letters judged in the word's own case, the scale, the found
// and the lost word with their messages and points, the hint and its stop flag, and folders that
// hold no word.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/HiddenWordsGame.h"
#include "games/WordDraw.h"
#include "games/WordSteps.h"
#include "platform/forms/Controls.h"

#include <QFileInfo>
#include <QSet>
#include <QtTest>

using games::HiddenWordsGame;
using games::HiddenWordsHost;

namespace {

// Each miss lowers the scale's cover by a tenth of this height, so the expected cover tops below
// step by 145.5: one miss gives 145.5 and nine give 1309.5.
constexpr int kScaleHeight = 1455;

// Records everything the rules make happen, one line each.
class FakeHost : public LetterLoggingHost<HiddenWordsHost, HiddenWordsGame> {
public:
    // Set by Table before any game starts; StartNextGame dereferences it to begin the next word
    // from the same folder's options.
    const TestSubject* folder = nullptr;
    QStringList labelAtMessage; // the misses label while each message is open
    // Filled by noteAtMessage together with labelAtMessage, so entry i of both lists belongs to
    // the same open message.
    QList<forms::OLE_COLOR> scaleAtMessage;
    // Starts true; tests set it false before a click to see whether that click raises it again.
    bool stop = true;
    // Counts every Stopped() call; the hint test zeroes it just before the hint so stopAtCheck
    // counts from the hint's own checks.
    int stopChecks = 0;
    int stopAtCheck = 0; // Stopped() answers true from this check on (0: never)

    // Only letters that are played get a log line, so a hint that stops early leaves the log
    // empty.
    void PlayLetter(const QString& letter) override { log << QStringLiteral("letter ") + letter; }
    void StartNextGame() override
    {
        // Logged before the new word is drawn, so "next word" always ends the log of a found or
        // lost word, after its messages.
        log << QStringLiteral("next word");
        game->StartNewGame(folder->options());
    }
    void SetStop(bool on) override { stop = on; }
    bool Stopped() const override
    {
        // Stopped() is const in the host interface, but the count must still grow with each call.
        ++const_cast<FakeHost*>(this)->stopChecks;
        // With stopAtCheck 2 and stop false, the first check answers false and every later check
        // answers true.
        return stop || (stopAtCheck > 0 && stopChecks >= stopAtCheck);
    }

private:
    // Taken once per message shown, so a found word, which shows two messages, leaves two entries
    // in each list.
    void noteAtMessage() override
    {
        labelAtMessage << game->scoreCaption();
        scaleAtMessage << game->scaleColor();
    }
};

// A game of a folder over a fake host and its own listing.
struct Table : GameTable<FakeHost, HiddenWordsGame> {
    // Held by reference, so the TestSubject must outlive the Table.
    const TestSubject& folder;
    explicit Table(const TestSubject& f)
        : GameTable(kScaleHeight)
        , folder(f)
    {
        host.folder = &folder;
        // Loads the listing of the folder's subject into list; a test may still repoint list
        // afterwards, before start().
        games::LoadPictureList(list, folder.options().subject);
    }
    void start() { game.StartNewGame(folder.options()); }
    // The key of a letter, clicked as the window passes it.
    void press(QChar letter)
    {
        // Only Latin letters may be pressed: the key index is the letter's place in a to z, so 'M'
        // and 'm' both give 12.
        const int index = letter.toLower().unicode() - u'a';
        // The caption passed along is the key's own caption, capital then small, so 'c' is clicked
        // as "Cc".
        game.pneCHARS_Click(index, QString(letter.toUpper()) + letter.toLower());
    }
    void press(const QString& letters)
    {
        // Keys are pressed in order, so misses and revealed letters add up just as separate clicks
        // would.
        for (QChar c : letters)
            press(c);
    }
};

} // namespace

class tst_hiddenwords : public QObject {
    Q_OBJECT

private slots:
    void newWordIsMasked_data();
    void newWordIsMasked();
    void lettersAreJudgedInTheWordsOwnCase_data();
    void lettersAreJudgedInTheWordsOwnCase();
    void eachMissMovesTheScale();
    void tenthMissLosesTheWord();
    void foundWordWinsTenLessTheMisses();
    void hint_data();
    void hint();
    void drawNeverTakesTheFirstEntryNorTheWordBefore();
    void scriptedDraw();
    void foldersWithoutAWordEndAtOnce_data();
    void foldersWithoutAWordEndAtOnce();
    void noOtherWordAfterTheOnlyOne();
    void unreadablePictureLeavesNone();
    void skipPictureAndPageClicks();
};

void tst_hiddenwords::newWordIsMasked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("mask");
    // The blank is shown as it is and never masked.
    QTest::newRow("blank") << "ice cream"
                           << "AMERICAN"
                           << "ice cream"
                           << "*** *****";
    QTest::newRow("two blanks") << "hot  dog"
                                << "AMERICAN"
                                << "hot  dog"
                                << "***  ***";
    QTest::newRow("capital") << "Monday"
                             << "AMERICAN"
                             << "Monday"
                             << "******";
    // A hyphen has no key, so it stays masked and cannot be guessed.
    QTest::newRow("no key for the hyphen") << "x-ray"
                                           << "AMERICAN"
                                           << "x-ray"
                                           << "*****";
    QTest::newRow("no key for the accent") << "café"
                                           << "AMERICAN"
                                           << "café"
                                           << "****";
    // With BRITISH, the numeric prefix and the type_uk tag are stripped, leaving "colour" as the
    // word.
    QTest::newRow("prefix and tag") << "01 colour type_uk"
                                    << "BRITISH"
                                    << "colour"
                                    << "******";
}

void tst_hiddenwords::newWordIsMasked()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QString, mask);
    // With the first entry excluded, the only word that can be drawn is the listing's entry 1.
    TestSubject folder({ "00 first", name }, language); // the listing's first entry is never drawn
    Table t(folder);
    t.start();
    QVERIFY(t.game.hasWord());
    QCOMPARE(t.game.strANSWER, word);
    QCOMPARE(t.game.strCURRENTWORD, word);
    QCOMPARE(t.host.currentWord, word);
    QCOMPARE(t.game.lngFILEINDEX, 1);
    QCOMPARE(t.game.strMASKED, mask);
    QCOMPARE(t.game.wordHiddenCaption(), mask);
    QCOMPARE(t.game.soFarCaption(), QString());
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));
    QCOMPARE(t.game.scaleColor(), forms::OLE_COLOR(0xFFFFFF));
    // A new word starts the cover at -15, above the scale; the first judged letter moves it to 0.
    QCOMPARE(t.game.levelTop(), -15.0);
    QVERIFY(!t.game.picture().isNull());
    for (int i = 0; i < HiddenWordsGame::kKeys; ++i)
        QVERIFY(t.game.keyVisible(i));
    QVERIFY(t.game.keysEnabled());
    // Starting a word plays and logs nothing.
    QVERIFY(t.host.log.isEmpty());
}

void tst_hiddenwords::lettersAreJudgedInTheWordsOwnCase_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("letters"); // keys pressed in this order
    QTest::addColumn<QString>("mask");
    QTest::addColumn<long>("misses");
    QTest::addColumn<QString>("soFar");
    QTest::addColumn<QStringList>("log");
    // The letters-so-far caption puts a blank before every chosen letter, so "c" shows as " c".
    QTest::newRow("c in ice cream")
        << "ice cream"
        << "c"
        << "*c* c****" << 0L << " c" << QStringList { "sound Correct", "letter c" };
    QTest::newRow("m in Monday") << "Monday"
                                 << "m"
                                 << "M*****" << 0L << " m"
                                 << QStringList { "sound Correct", "letter m" };
    // A miss logs only the Incorrect sound; no letter is played.
    QTest::newRow("a miss") << "cat"
                            << "z"
                            << "***" << 1L << " z" << QStringList { "sound Incorrect" };
    // Pressing x, r, a and y reveals every letter but the hyphen, so the word stays unfinished.
    QTest::newRow("the hyphen stays hidden")
        << "x-ray"
        << "xray"
        << "x*ray" << 0L << " x r a y"
        << QStringList { "sound Correct", "letter x", "sound Correct", "letter r", "sound Correct",
               "letter a", "sound Correct", "letter y" };
}

void tst_hiddenwords::lettersAreJudgedInTheWordsOwnCase()
{
    QFETCH(QString, word);
    QFETCH(QString, letters);
    QFETCH(QString, mask);
    QFETCH(long, misses);
    QFETCH(QString, soFar);
    QFETCH(QStringList, log);
    TestSubject folder({ "00 first", word });
    Table t(folder);
    t.start();
    t.press(letters);
    QCOMPARE(t.game.wordHiddenCaption(), mask);
    QCOMPARE(t.game.lngMISSES, misses);
    QCOMPARE(t.game.soFarCaption(), soFar);
    QCOMPARE(t.host.log, log);
    // strLETTER keeps only the last key pressed.
    QCOMPARE(t.game.strLETTER, letters.right(1));
    QVERIFY(t.host.stop); // every key sets the stop flag
    for (QChar c : letters)
        QVERIFY(!t.game.keyVisible(c.unicode() - u'a'));
    // q is in none of the words here, so its key must still show.
    QVERIFY(t.game.keyVisible(u'q' - u'a'));

    // A hidden key does nothing.
    t.host.log.clear();
    // Pressing an already used key again must neither play nor add to the letters so far.
    t.press(letters.at(0));
    QVERIFY(t.host.log.isEmpty());
    QCOMPARE(t.game.soFarCaption(), soFar);
}

void tst_hiddenwords::eachMissMovesTheScale()
{
    TestSubject folder({ "00 first", "cat" });
    Table t(folder);
    t.start();
    // A right letter with no misses puts the cover at 0, not -15.
    t.press(u'c');
    QCOMPARE(t.game.levelTop(), 0.0);
    QCOMPARE(t.game.scaleColor(), forms::OLE_COLOR(0xFFFFFF));
    // Colours are stored as 0xBBGGRR, so 0x50EFAB is drawn as RGB 171, 239, 80, as the page test
    // checks.
    const forms::OLE_COLOR colours[] = { 0x00FF00, 0x50EFAB, 0x53ECEC, 0x71F5F9, 0x52D1ED, 0x51BBEE,
        0x4681F9, 0x4759F8, 0x4A59F6 };
    const QString wrong = QStringLiteral("bdefghijk");
    // Only nine misses: the tenth loses the word and resets the scale.
    for (int k = 1; k <= 9; ++k) {
        t.press(wrong.at(k - 1));
        QCOMPARE(t.game.lngMISSES, long(k));
        QCOMPARE(t.game.scoreCaption(), QString::number(10 - k) + "/10");
        QCOMPARE(t.game.scaleColor(), colours[k - 1]);
        // One tenth of kScaleHeight per miss; at k = 9 the cover top is 1309.5.
        QCOMPARE(t.game.levelTop(), k * 145.5);
    }
}

void tst_hiddenwords::tenthMissLosesTheWord()
{
    TestSubject folder({ "00 first", "cat", "dog" });
    Table t(folder);
    // Scripted draws make the first word cat and the next one dog.
    ScriptedRandomGuard random; // every draw takes the first word that can come
    t.start();
    QCOMPARE(t.game.strANSWER, QString("cat"));
    // Nine misses leave the score at 1/10, one short of losing.
    t.press(QStringLiteral("bdefghijk"));
    t.host.log.clear();
    t.press(u'l');
    // The order holds: miss sound, lose sound, the message naming the word, then the next word.
    QCOMPARE(t.host.log,
        QStringList({ "sound Incorrect", "sound Lose", "word: Sorry, the word is cat. [cat]",
            "next word" }));
    // The tenth miss keeps the ninth colour while the message shows.
    QCOMPARE(t.host.labelAtMessage, QStringList({ "0/10" }));
    // The score caption already reads 0/10, yet the scale still shows the ninth colour, 0x4A59F6.
    QCOMPARE(t.host.scaleAtMessage, QList<forms::OLE_COLOR>({ 0x4A59F6 }));
    // No points; another word, from the start.
    QCOMPARE(t.game.strANSWER, QString("dog"));
    QCOMPARE(t.game.lngMISSES, 0L);
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));
    QCOMPARE(t.game.scaleColor(), forms::OLE_COLOR(0xFFFFFF));
    QCOMPARE(t.game.levelTop(), -15.0);
    QCOMPARE(t.game.soFarCaption(), QString());
    QCOMPARE(t.game.wordHiddenCaption(), QString("***"));
    for (int i = 0; i < HiddenWordsGame::kKeys; ++i)
        QVERIFY(t.game.keyVisible(i));
}

void tst_hiddenwords::foundWordWinsTenLessTheMisses()
{
    // A capital C checks that the found-word messages keep the word's own case.
    TestSubject folder({ "00 first", "Cat", "dog" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.start();
    // x, y and z are three misses and c and a are found, so only t is left: Ca*.
    t.press(QStringLiteral("xyzca"));
    QCOMPARE(t.game.wordHiddenCaption(), QString("Ca*"));
    QCOMPARE(t.game.lngMISSES, 3L);
    t.host.log.clear();
    t.press(u't');
    // Points are ten less the misses: 10 - 3 = 7, shown in the second message and added with
    // "points 7".
    QCOMPARE(t.host.log,
        QStringList({ "sound Win", "spell Cat", "recording Cat.eda",
            "word: Well done! The word is Cat. [Cat]",
            "congratulations: Congratulations! You have won 7 points.", "points 7", "next word" }));
    // Both messages show the final score of 7/10.
    QCOMPARE(t.host.labelAtMessage, QStringList({ "7/10", "7/10" }));
    QCOMPARE(t.game.strANSWER, QString("dog"));
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));
}

void tst_hiddenwords::hint_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("found"); // keys pressed before the hint
    QTest::addColumn<int>("stopAtCheck"); // a click sets the stop flag before this check
    QTest::addColumn<QStringList>("log");
    QTest::newRow("first letter") << "cat"
                                  << "" << 0 << QStringList { "letter c" };
    QTest::newRow("first hidden letter") << "cat"
                                         << "c" << 0 << QStringList { "letter a" };
    QTest::newRow("in its own case") << "Monday"
                                     << "" << 0 << QStringList { "letter M" };
    // Pressing i, c and e also reveals the c of cream, so the first hidden letter is r.
    QTest::newRow("past the blank") << "ice cream"
                                    << "ice" << 0 << QStringList { "letter r" };
    // The hint plays the hyphen even though no key exists for it.
    QTest::newRow("no key for it") << "x-ray"
                                   << "x" << 0 << QStringList { "letter -" };
    QTest::newRow("stopped at once") << "cat"
                                     << "" << 1 << QStringList {};
    // With c and a found, stopping at the second check still plays nothing.
    QTest::newRow("stopped on the way") << "cat"
                                        << "ca" << 2 << QStringList {};
    // Stopping only from the fourth check comes after t has been played.
    QTest::newRow("stopped too late") << "cat"
                                      << "ca" << 4 << QStringList { "letter t" };
}

void tst_hiddenwords::hint()
{
    QFETCH(QString, word);
    QFETCH(QString, found);
    QFETCH(int, stopAtCheck);
    QFETCH(QStringList, log);
    TestSubject folder({ "00 first", word });
    Table t(folder);
    t.start();
    t.press(found);
    const QString shown = t.game.wordHiddenCaption();
    const QString misses = t.game.scoreCaption();
    t.host.log.clear();
    // Resets the count so stopAtCheck is measured from the hint's first check.
    t.host.stopChecks = 0;
    t.host.stopAtCheck = stopAtCheck;
    // The hint button, called directly rather than through a key press.
    t.game.cmdPICBTN_Click();
    QCOMPARE(t.host.log, log);
    // The hint clears the stop flag and reveals, counts and scores nothing.
    QVERIFY(!t.host.stop);
    QCOMPARE(t.game.wordHiddenCaption(), shown);
    QCOMPARE(t.game.scoreCaption(), misses);
}

void tst_hiddenwords::drawNeverTakesTheFirstEntryNorTheWordBefore()
{
    // The first entry is never drawn, "01 cow" repeats cow, emu is tagged British only, and "01 "
    // holds no word.
    TestSubject folder({ "00 ant", "bee", "cow", "01 cow", "emu type_uk", "01 " });
    Table t(folder);
    QSet<QString> drawn;
    QString before;
    // Sixty draws in a row: each must differ from the previous word and never be entry 0.
    for (int round = 0; round < 60; ++round) {
        t.start();
        QVERIFY(t.game.hasWord());
        QVERIFY(t.game.strANSWER != before);
        QVERIFY(t.game.lngFILEINDEX != 0);
        before = t.game.strANSWER;
        drawn.insert(before);
    }
    // 00 ant is the listing's first entry; emu is British only; 01 holds no word.
    QCOMPARE(drawn, QSet<QString>({ "bee", "cow" }));
}

void tst_hiddenwords::scriptedDraw()
{
    // One RandomIndex among the entries that can become the word: three reseeds and three draws,
    // the last one counting.
    TestSubject folder({ "ant", "bee", "cow", "dog", "emu" });
    Table t(folder);
    ScriptedRandomGuard random;
    using G = ScriptedRandomGuard;
    // Two reseed values, then pick(2, 4) over the four candidates bee, cow, dog and emu, which
    // gives dog, the listing's entry 3.
    random->numbers = { 0.9, 0.9, G::pick(2, 4) };
    t.start();
    QCOMPARE(t.game.strANSWER, QString("dog"));
    QCOMPARE(t.game.lngFILEINDEX, 3);
    // One start takes three draws and three reseeds.
    QCOMPARE(random->draws, 3);
    QCOMPARE(random->reseeds, 3);
    // Then among bee, cow and emu.
    random->numbers = { 0, 0, G::pick(2, 3) };
    // Skipping draws again among the three words left once dog, the word before, is excluded.
    t.game.cmdPASS_Click(folder.options());
    QCOMPARE(t.game.strANSWER, QString("emu"));
    // Draws are counted over both words: 3 + 3 = 6.
    QCOMPARE(random->draws, 6);
}

void tst_hiddenwords::foldersWithoutAWordEndAtOnce_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("folder");
    // An empty folder and a folder that does not exist must both end the same way.
    QTest::newRow("empty folder") << QStringList {} << true;
    QTest::newRow("no folder") << QStringList {} << false;
    QTest::newRow("one file") << QStringList { "cat" } << true;
    QTest::newRow("other variant only")
        << QStringList { "cat", "colour type_uk", "grey type_uk" } << true;
    // Names that strip to nothing, after the prefix or tag, count as no word.
    QTest::newRow("empty words only") << QStringList { "01 ", " type_us", "  ", "02 " } << true;
}

void tst_hiddenwords::foldersWithoutAWordEndAtOnce()
{
    QFETCH(QStringList, names);
    QFETCH(bool, folder);
    TestSubject words(names);
    Table t(words);
    if (!folder)
        t.list.setPath(t.list.Path() + QStringLiteral("/missing"));
    ScriptedRandomGuard random;
    t.start();
    QVERIFY(!t.game.hasWord());
    QCOMPARE(t.game.wordHiddenCaption(), games::kNoWords);
    QVERIFY(t.game.picture().isNull());
    QCOMPARE(t.host.currentWord, QString());
    for (int i = 0; i < HiddenWordsGame::kKeys; ++i)
        QVERIFY(!t.game.keyVisible(i));
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));

    // Nothing to judge, hint or say; a skip ends at once too.
    t.game.CheckSelectedLetter(QStringLiteral("c"));
    t.game.cmdPICBTN_Click();
    t.game.picMAIN_Click();
    t.game.cmdPASS_Click(words.options());
    QCOMPARE(t.host.log, QStringList({ "sound ClickButton" }));
    QCOMPARE(t.game.wordHiddenCaption(), games::kNoWords);
    QCOMPARE(t.game.soFarCaption(), QString());
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));
}

void tst_hiddenwords::noOtherWordAfterTheOnlyOne()
{
    TestSubject folder({ "00 first", "cat" });
    Table t(folder);
    t.start();
    QCOMPARE(t.game.strANSWER, QString("cat"));
    // Finding the only word leaves no other word to draw.
    t.press(QStringLiteral("cat"));
    QCOMPARE(t.host.log.last(), QString("next word"));
    QVERIFY(!t.game.hasWord());
    QCOMPARE(t.game.wordHiddenCaption(), games::kNoOtherWord);
    QVERIFY(t.game.picture().isNull());
    for (int i = 0; i < HiddenWordsGame::kKeys; ++i)
        QVERIFY(!t.game.keyVisible(i));
}

void tst_hiddenwords::unreadablePictureLeavesNone()
{
    TestSubject folder({ "00 first", "bee", "cow" });
    Table t(folder);
    // Only cow's picture file fails to read.
    t.host.unreadable = { "cow.edi" };
    ScriptedRandomGuard random;
    t.start();
    QCOMPARE(t.game.strANSWER, QString("bee"));
    QVERIFY(!t.game.picture().isNull());
    t.game.cmdPASS_Click(folder.options());
    QCOMPARE(t.game.strANSWER, QString("cow"));
    // Drawing cow after bee must drop bee's picture rather than keep it.
    QVERIFY(t.game.picture().isNull());
    QCOMPARE(t.game.wordHiddenCaption(), QString("***"));
}

void tst_hiddenwords::skipPictureAndPageClicks()
{
    TestSubject folder({ "00 first", "bee", "cow" });
    Table t(folder);
    ScriptedRandomGuard random;
    t.start();
    t.press(QStringLiteral("xe"));
    t.host.log.clear();

    // Cleared before each click, so each check proves that this click set it.
    t.host.stop = false;
    t.game.picMAIN_Click();
    QVERIFY(t.host.stop);
    // Clicking the picture plays the word's recording.
    QCOMPARE(t.host.log, QStringList({ "recording bee.eda" }));

    t.host.stop = false;
    t.game.Form_Click();
    QVERIFY(t.host.stop);

    // A skip: the button sound and another word, with no miss and no points.
    t.host.stop = false;
    t.host.log.clear();
    // Skipping plays only the button sound; it records no miss and awards no points.
    t.game.cmdPASS_Click(folder.options());
    QVERIFY(t.host.stop);
    QCOMPARE(t.host.log, QStringList({ "sound ClickButton" }));
    QCOMPARE(t.game.strANSWER, QString("cow"));
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));
    QCOMPARE(t.game.soFarCaption(), QString());
    // The x key hidden by the miss shows again for the new word.
    QVERIFY(t.game.keyVisible(u'x' - u'a'));
}

QTEST_MAIN(tst_hiddenwords)
#include "tst_hiddenwords.moc"
