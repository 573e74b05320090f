// The rules of the picture memory game, driven with scripted random numbers and a fake host:
// the draw of the words, the deal, the judging of pairs, the messages, the points.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/MemoryGame.h"
#include "platform/forms/Controls.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QtTest>

using games::GameOptions;
using games::MemoryGame;
using games::MemoryHost;

namespace {

// Records everything the rules make happen, one line each.
class FakeHost : public LoggingHost<MemoryHost, MemoryGame> {
public:
    const TestSubject* subject = nullptr;
    QStringList labelAtMessage; // the attempts label while each message is open
    bool cardSelect = false;
    bool animCard = false;

    void SetTimer(Timer timer, bool on) override
    {
        (timer == Timer::CardSelect ? cardSelect : animCard) = on;
    }
    bool ShowWin(int card, const QString& head, const QString& text, const QString& word) override
    {
        log << QStringLiteral("win %1: %2 [%3]").arg(card).arg(head + text, word);
        return atMessage();
    }
    bool ShowLose(int card1, int card2, const QString& head, const QString& text,
        const QString& word1, const QString& word2) override
    {
        log << QStringLiteral("lose %1 %2: %3 [%4 %5]")
                   .arg(card1)
                   .arg(card2)
                   .arg(head + text, word1, word2);
        return atMessage();
    }
    // The window's new-game routine, with the options of that moment.
    void StartNextGame() override { game->cmdPASS_Click(subject->options()); }

private:
    void noteAtMessage() override { labelAtMessage << game->scoreCaption(); }
};

// A game of a subject over a fake host and its own picture list.
struct Table : GameTable<FakeHost, MemoryGame> {
    explicit Table(const TestSubject& subject) { host.subject = &subject; }
    void deal()
    {
        game.tmrCARDSELECT_Timer();
        for (int i = 0; i < MemoryGame::kCards; ++i)
            game.tmrANIMCARD_Timer();
    }
    QStringList words() const
    {
        QStringList w;
        for (int i = 0; i < MemoryGame::kCards; ++i)
            w << game.card(i).word;
        return w;
    }
    void turn(int a, int b)
    {
        game.picCARD_Click(a);
        game.picCARD_Click(b);
    }
};

const QStringList kEight { "ant", "bee", "cow", "dog", "emu", "fox", "goat", "hen" };

} // namespace

class tst_memory : public QObject {
    Q_OBJECT

private slots:
    void drawPutsSixWordsOnTwoCardsEach_data();
    void drawPutsSixWordsOnTwoCardsEach();
    void scriptedDraw();
    void fewerThanSevenFilesGivesNoWords();
    void tooFewUsableWordsDealsNoWords_data();
    void tooFewUsableWordsDealsNoWords();
    void perfectGame();
    void mismatchNamesTheLowerCardFirst_data();
    void mismatchNamesTheLowerCardFirst();
    void moreThanTwentyAttemptsAwardNegativePoints();
    void clicksThatDoNothing();
    void thirdCardResetLeavesFoundPairsFound();
    void unreadablePictureLeavesCardWithoutPicture();
    void dealShowsOneCardPerTick();
    void backColoursOfTheCardStates_data();
    void backColoursOfTheCardStates();
};

void tst_memory::drawPutsSixWordsOnTwoCardsEach_data()
{
    addVariantRows(); // words: exactly the six words a game can have
    QTest::newRow("prefixed duplicates")
        << QStringList { "01 cat", "cat", "02 dog", "dog", "hen", "pig", "owl", "fox" }
        << "AMERICAN" << QStringList { "cat", "dog", "hen", "pig", "owl", "fox" };
    QTest::newRow("words differing in case") << QStringList { "Cat", "cat", "dog", "hen", "pig",
        "owl", "01 owl" } << "AMERICAN" << QStringList { "Cat", "cat", "dog", "hen", "pig", "owl" };
    QTest::newRow("empty words are never used")
        << QStringList { "", "01 ", " type_us", "cat", "dog", "hen", "pig", "owl", "fox" }
        << "AMERICAN" << QStringList { "cat", "dog", "hen", "pig", "owl", "fox" };
}

void tst_memory::drawPutsSixWordsOnTwoCardsEach()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    TestSubject subject(names, language);
    Table t(subject);
    for (int round = 0; round < 40; ++round) {
        t.game.NewGameMtch(subject.options());
        QMap<QString, int> count;
        for (const QString& w : t.words())
            ++count[w];
        QCOMPARE(QSet<QString>(count.keyBegin(), count.keyEnd()),
            QSet<QString>(words.begin(), words.end()));
        for (int n : count)
            QCOMPARE(n, 2);
        const QStringList drawn = t.words().mid(0, 6);
        QCOMPARE(QSet<QString>(drawn.begin(), drawn.end()).size(), 6);
    }
}

void tst_memory::scriptedDraw()
{
    // The first card draws twice and keeps the last; every other card draws three times; each
    // draw is among the files (then the words) that can still be used.
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random;
    using G = ScriptedRandomGuard;
    random->numbers = {
        0.9, G::pick(7, 8), // card 0: hen
        0.9, 0.9, G::pick(0, 7), // card 1: ant
        0, 0, G::pick(5, 6), // card 2: goat (bee cow dog emu fox goat remain)
        0, 0, G::pick(0, 5), // card 3: bee
        0, 0, G::pick(3, 4), // card 4: fox (cow dog emu fox)
        0, 0, G::pick(1, 3), // card 5: dog (cow dog emu)
        0, 0, G::pick(5, 6), // card 6: the word of card 5
        0, 0, G::pick(0, 5), // card 7: the word of card 0; then the first word left each time
    };
    t.game.NewGameMtch(subject.options());
    QCOMPARE(t.words(),
        QStringList({ "hen", "ant", "goat", "bee", "fox", "dog", "dog", "hen", "ant", "goat", "bee",
            "fox" }));
    QCOMPARE(random->draws, 2 + 5 * 3 + 6 * 3);
}

void tst_memory::fewerThanSevenFilesGivesNoWords()
{
    TestSubject subject(kEight.mid(0, 6));
    Table t(subject);
    t.game.lngATTEMPTS = 5;
    t.game.NewGame(subject.options());
    QCOMPARE(t.game.scoreCaption(), QString("20/20"));
    QCOMPARE(t.words(), QStringList(12, QString()));
    QVERIFY(t.host.cardSelect);

    // The deal shows twelve cards without pictures; no try is ever judged, and every third card
    // turns them all face down again.
    t.deal();
    t.turn(0, 1);
    QCOMPARE(t.game.lngCARDSOPEN, 2);
    QCOMPARE(t.host.log, QStringList({ "sound Click", "sound Click" }));
    t.game.picCARD_Click(2);
    QCOMPARE(t.game.lngCARDSOPEN, 0);
    for (int i = 0; i < MemoryGame::kCards; ++i) {
        const MemoryGame::Card& c = t.game.card(i);
        QVERIFY(c.shown && c.enabled && !c.pictureShown);
        QVERIFY(c.picture.isNull());
        QCOMPARE(c.backColor, MemoryGame::kFaceDown);
    }
    QCOMPARE(t.host.log.size(), 2);
    QCOMPARE(t.game.scoreCaption(), QString("20/20"));
}

void tst_memory::tooFewUsableWordsDealsNoWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("playable");
    // Eight files: four words for everyone, two only American, and a prefixed duplicate.
    QTest::newRow("british: four words") << "BRITISH" << false;
    QTest::newRow("american: six words") << "AMERICAN" << true;
}

void tst_memory::tooFewUsableWordsDealsNoWords()
{
    QFETCH(QString, language);
    QFETCH(bool, playable);
    TestSubject subject(
        { "01 cat", "cat", "dog", "hen", "pig", "color type_us", "gray type_us", "" }, language);
    Table t(subject);
    t.game.NewGame(subject.options()); // ends whether or not a game can be drawn
    QCOMPARE(t.words().contains(QString()), !playable);
    if (!playable) {
        QCOMPARE(t.words(), QStringList(12, QString()));
        for (int i = 0; i < MemoryGame::kCards; ++i)
            QVERIFY(t.game.card(i).picture.isNull());
    }
    QCOMPARE(t.game.scoreCaption(), QString("20/20"));
}

void tst_memory::perfectGame()
{
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random; // every number 0: cards 0 to 5 and 6 to 11 hold ant .. fox
    t.game.NewGame(subject.options());
    t.deal();
    QCOMPARE(t.words().mid(0, 6), QStringList({ "ant", "bee", "cow", "dog", "emu", "fox" }));
    QCOMPARE(t.words().mid(6), t.words().mid(0, 6));

    for (int k = 0; k < 5; ++k) {
        t.host.log.clear();
        t.turn(k, k + 6);
        const QString w = t.game.card(k).word;
        QCOMPARE(t.host.log,
            QStringList({ "sound Click", "sound Click", "sound Correct", "recording " + w + ".eda",
                QStringLiteral("win %1: Well done! The word is %2. [%2]").arg(k + 6).arg(w) }));
        for (int i : { k, k + 6 }) {
            QCOMPARE(t.game.card(i).backColor, MemoryGame::kFound);
            QVERIFY(t.game.card(i).pictureShown && !t.game.card(i).enabled);
        }
    }
    t.host.log.clear();
    t.host.labelAtMessage.clear();
    t.host.cardSelect = false;
    t.turn(11, 5); // the lower index is judged first either way
    QCOMPARE(t.host.log,
        QStringList({ "sound Click", "sound Click", "sound Correct", "recording fox.eda",
            "win 11: Well done! The word is fox. [fox]", "sound Win",
            "congratulations: Congratulations! You have won 14 points. [fox]", "points 14",
            "sound ClickButton" }));
    QCOMPARE(t.host.labelAtMessage, QStringList({ "14/20", "14/20" }));

    // A new game at once: fresh words, the cards off the table, the deal started.
    QCOMPARE(t.game.scoreCaption(), QString("20/20"));
    QCOMPARE(t.game.lngPAIRS, 0);
    QCOMPARE(t.game.lngDEALCARD, 0);
    QVERIFY(t.host.cardSelect);
    for (int i = 0; i < MemoryGame::kCards; ++i) {
        QVERIFY(!t.game.card(i).shown);
        QCOMPARE(t.game.card(i).backColor, MemoryGame::kNotDealt);
        QVERIFY(!t.game.card(i).word.isEmpty());
    }
}

void tst_memory::mismatchNamesTheLowerCardFirst_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("message");
    // Cards hold ant bee cow dog emu fox, twice.
    QTest::newRow("9 then 2") << 9 << 2 << "lose 2 9: Sorry, cow and dog do not match. [cow dog]";
    QTest::newRow("2 then 9") << 2 << 9 << "lose 2 9: Sorry, cow and dog do not match. [cow dog]";
    QTest::newRow("11 then 0") << 11 << 0
                               << "lose 0 11: Sorry, ant and fox do not match. [ant fox]";
}

void tst_memory::mismatchNamesTheLowerCardFirst()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, message);
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.NewGame(subject.options());
    t.deal();
    t.turn(first, second);
    QCOMPARE(t.host.log, QStringList({ "sound Click", "sound Click", "sound Lose", message }));
    QCOMPARE(t.host.labelAtMessage, QStringList({ "19/20" }));
    for (int i : { first, second }) {
        const MemoryGame::Card& c = t.game.card(i);
        QVERIFY(c.enabled && !c.pictureShown && c.shown);
        QCOMPARE(c.backColor, MemoryGame::kFaceDown);
    }
    QCOMPARE(t.game.lngCARDSOPEN, 0);
    QCOMPARE(t.game.lngATTEMPTS, 1);
}

void tst_memory::moreThanTwentyAttemptsAwardNegativePoints()
{
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.NewGame(subject.options());
    t.deal();
    for (int i = 0; i < 16; ++i)
        t.turn(0, 1);
    QCOMPARE(t.game.scoreCaption(), QString("4/20"));
    for (int k = 0; k < 4; ++k)
        t.turn(k, k + 6);
    QCOMPARE(t.game.scoreCaption(), QString("0/20"));
    t.turn(4, 10);
    QCOMPARE(t.game.scoreCaption(), QString("-1/20"));
    t.host.log.clear();
    t.turn(5, 11);
    QVERIFY(t.host.log.contains("congratulations: Congratulations! You have won -2 points. [fox]"));
    QVERIFY(t.host.log.contains("points -2"));
    QCOMPARE(t.host.labelAtMessage.last(), QString("-2/20"));
    QCOMPARE(t.game.scoreCaption(), QString("20/20"));
}

void tst_memory::clicksThatDoNothing()
{
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.NewGame(subject.options());
    t.game.picCARD_Click(0); // not dealt yet
    QVERIFY(t.host.log.isEmpty());
    QCOMPARE(t.game.lngCARDSOPEN, 0);

    t.deal();
    t.turn(0, 6); // a found pair
    t.game.picCARD_Click(1);
    t.host.log.clear();
    for (int i : { 0, 6, 1 }) // found, found, turned
        t.game.picCARD_Click(i);
    QVERIFY(t.host.log.isEmpty());
    QCOMPARE(t.game.lngCARDSOPEN, 1);
    t.game.picCARD_Click(-1);
    t.game.picCARD_Click(12);
    QVERIFY(t.host.log.isEmpty());
}

void tst_memory::thirdCardResetLeavesFoundPairsFound()
{
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.NewGame(subject.options());
    t.deal();
    t.turn(0, 6);
    // A try left unjudged, then a third card: the cards go face down, but the found pair,
    // already counted, stays found.
    t.game.picCARD_Click(1);
    t.game.lngCARDSOPEN = 2;
    t.game.picCARD_Click(2);
    QCOMPARE(t.game.lngCARDSOPEN, 0);
    QCOMPARE(t.game.lngPAIRS, 1);
    for (int i = 0; i < MemoryGame::kCards; ++i) {
        const MemoryGame::Card& c = t.game.card(i);
        if (i == 0 || i == 6) {
            QCOMPARE(c.backColor, MemoryGame::kFound);
            QVERIFY(c.pictureShown && !c.enabled);
        } else {
            QCOMPARE(c.backColor, MemoryGame::kFaceDown);
            QVERIFY(!c.pictureShown && c.enabled);
        }
    }
}

void tst_memory::unreadablePictureLeavesCardWithoutPicture()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.host.unreadable.insert(QStringLiteral("ant.edi"));
    ScriptedRandomGuard random;
    random->numbers = { 0, ScriptedRandomGuard::pick(1, 8) }; // card 0: bee, readable
    t.game.NewGameMtch(subject.options());
    QCOMPARE(t.game.card(0).word, QString("bee"));
    QVERIFY(!t.game.card(0).picture.isNull());

    t.game.NewGameMtch(subject.options()); // card 0: ant, unreadable
    QCOMPARE(t.game.card(0).word, QString("ant"));
    QVERIFY(t.game.card(0).picture.isNull());
    QCOMPARE(t.game.card(6).word, QString("ant"));
    QVERIFY(t.game.card(6).picture.isNull());
    QVERIFY(!t.game.card(1).picture.isNull());
}

void tst_memory::dealShowsOneCardPerTick()
{
    TestSubject subject(kEight);
    Table t(subject);
    t.game.NewGame(subject.options());
    QVERIFY(t.host.cardSelect && !t.host.animCard);
    t.game.tmrCARDSELECT_Timer();
    QVERIFY(!t.host.cardSelect && t.host.animCard);
    for (int tick = 0; tick < 14; ++tick) {
        t.host.cardSelect = false;
        t.game.tmrANIMCARD_Timer();
        QVERIFY(t.host.cardSelect);
        for (int i = 0; i < MemoryGame::kCards; ++i) {
            const bool dealt = i <= tick;
            QCOMPARE(t.game.card(i).shown, dealt);
            QCOMPARE(
                t.game.card(i).backColor, dealt ? MemoryGame::kFaceDown : MemoryGame::kNotDealt);
        }
    }
    QCOMPARE(t.game.lngDEALCARD, 14);
}

void tst_memory::backColoursOfTheCardStates_data()
{
    // How far the game goes: 0 new, 1 dealt, 2 card 0 found with card 6.
    QTest::addColumn<int>("steps");
    QTest::addColumn<forms::OLE_COLOR>("colour");
    QTest::newRow("not dealt: white") << 0 << forms::OLE_COLOR(0xFFFFFF);
    QTest::newRow("face down: yellow") << 1 << forms::OLE_COLOR(0x4CE5FF);
    QTest::newRow("found: red") << 2 << forms::OLE_COLOR(0xE3);
}

void tst_memory::backColoursOfTheCardStates()
{
    QFETCH(int, steps);
    QFETCH(forms::OLE_COLOR, colour);
    TestSubject subject(kEight);
    Table t(subject);
    ScriptedRandomGuard random; // cards 0 and 6 hold ant
    t.game.NewGame(subject.options());
    if (steps >= 1)
        t.deal();
    if (steps >= 2)
        t.turn(0, 6);
    QCOMPARE(t.game.card(0).backColor, colour);
    QCOMPARE(t.game.card(6).backColor, colour);
}

QTEST_MAIN(tst_memory)
#include "tst_memory.moc"
