// The rules of the listening game, driven with scripted random numbers and a fake host: the deck
// from the listing, the question draw, judging, the run of ten, Back and Next, the slide show, the
// first sound, and folders that give no question.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/ListeningGame.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using games::GameOptions;
using games::ListeningGame;
using games::ListeningHost;
using games::ThumbnailDeck;

namespace {

// Records everything the rules make happen, one line each.
class FakeHost : public LoggingHost<ListeningHost, ListeningGame> {
public:
    QStringList labelAtMessage; // the run label while each message is open
    QList<bool> pictureAtMessage; // whether the big picture held one while each message was open
    QStringList wordAtMessage; // the word under the big picture while each message was open
    bool slideShow = false;
    std::function<void()> whileMessageOpen;

    bool ShowWin(const QString& head, const QString& text, const QString& word) override
    {
        log << QStringLiteral("win: %1 [%2]").arg(head + text, word);
        return atMessage();
    }
    void SetSlideShow(bool on) override { slideShow = on; }

private:
    void noteAtMessage() override
    {
        labelAtMessage << game->scoreCaption();
        pictureAtMessage << !game->view().picture.isNull();
        wordAtMessage << game->view().word;
        if (whileMessageOpen)
            whileMessageOpen();
    }
};

// A game of a subject over a fake host and its own picture list, its deck built.
struct Table : GameTable<FakeHost, ListeningGame> {
    explicit Table(const TestSubject& subject, bool combined = false)
    {
        host.variant = subject.options().language;
        game.LoadPictureList(subject.options(), combined);
    }
    QStringList deckWords() const
    {
        QStringList words;
        for (int k = 0; k < game.deck().filledCount(); ++k)
            words << game.deck().slot(k)->word;
        return words;
    }
    // The deck position that shows word.
    int slotOf(const QString& word) const { return int(deckWords().indexOf(word)); }
};

const QStringList kFarm { "cow", "duck", "goat", "hen", "pig" };

} // namespace

class tst_listening : public QObject {
    Q_OBJECT

private slots:
    void deckFromTheListing_data();
    void deckFromTheListing();
    void deckHoldsTwentySixAtMost();
    void questionIsDrawnAmongAnswerableFiles_data();
    void questionIsDrawnAmongAnswerableFiles();
    void rightAnswer();
    void wrongAnswer();
    void questionFollowsAChangedVariant();
    void tenRightInARow();
    void backAndNextWrap_data();
    void backAndNextWrap();
    void stepsLandOnCards_data();
    void stepsLandOnCards();
    void stepsAreJudged();
    void slideShowStopsAfterOneStep();
    void slideShowHoldsWhileAMessageIsOpen();
    void replays();
    void unreadablePictureShowsNone();
    void windowGoneDuringMessage();
    void firstSound_data();
    void firstSound();
    void letterPairsServeTheSubjectOfCombinedSounds_data();
    void letterPairsServeTheSubjectOfCombinedSounds();
    void noUsableWordAsksNothing_data();
    void noUsableWordAsksNothing();
};

void tst_listening::deckFromTheListing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words"); // the deck in listing order

    const QStringList variants { "01 colour type_uk", "02 color type_us", "03 grey type_uk",
        "04 gray type_us", "cat", "x dog", "ab", "both type_uk type_us" };
    QTest::newRow("british") << variants << "BRITISH"
                             << QStringList { "colour", "grey", "ab", "both", "cat", "x dog" };
    QTest::newRow("american") << variants << "AMERICAN"
                              << QStringList { "color", "gray", "ab", "both", "cat", "x dog" };
    QTest::newRow("lower-case variant is american")
        << variants << "british" << QStringList { "color", "gray", "ab", "both", "cat", "x dog" };
    QTest::newRow("word ends at the first point")
        << QStringList { "01 ice.cream", "ham" } << "AMERICAN" << QStringList { "ice", "ham" };
    QTest::newRow("names that give no word take no slot") << QStringList { "", "01 ", " type_us",
        "cow", "02  type_uk" } << "AMERICAN" << QStringList { "cow" };
}

void tst_listening::deckFromTheListing()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    TestSubject subject(names, language);
    Table t(subject);
    QCOMPARE(t.deckWords(), words);
    for (int k = 0; k < words.size(); ++k)
        QVERIFY(!t.game.deck().slot(k)->picture.isNull());
    QVERIFY(!t.game.deck().slot(int(words.size())));
    QVERIFY(!t.game.deck().slot(-1));
}

void tst_listening::deckHoldsTwentySixAtMost()
{
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("w%1").arg(i, 2, 10, QChar(u'0'));
    TestSubject subject(names);
    struct Counting : FakeHost {
        int loads = 0;
        games::LazyPicture PictureOf(const QString& path) override
        {
            ++loads;
            return FakeHost::PictureOf(path);
        }
    } host;
    forms::FileListBox list;
    list.setPattern(QStringLiteral("*.edi"));
    ListeningGame game(host, list);
    game.LoadPictureList(subject.options(), false);
    QCOMPARE(game.deck().filledCount(), 26);
    QCOMPARE(game.deck().slot(25)->word, QString("w25"));
    QVERIFY(!game.deck().slot(26));
    // The pictures after the 26th are never read.
    QCOMPARE(host.loads, 26);
    // A second build of the same folder (the game menu's, after the window's own) reads no
    // picture again and gives the same deck.
    game.LoadPictureList(subject.options(), false);
    QCOMPARE(host.loads, 26);
    QCOMPARE(game.deck().filledCount(), 26);
    QCOMPARE(game.deck().slot(25)->word, QString("w25"));
}

void tst_listening::questionIsDrawnAmongAnswerableFiles_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("asked"); // every word a question can ask, in deck order

    QTest::newRow("variants and prefixes") << QStringList { "01 colour type_uk", "02 color type_us",
        "cat", "x dog" } << "AMERICAN" << QStringList { "color", "cat", "x dog" };
    QTest::newRow("british") << QStringList { "01 colour type_uk", "02 color type_us", "cat" }
                             << "BRITISH" << QStringList { "colour", "cat" };
    // The question keeps the text after the first point and so could never be answered right.
    QTest::newRow("a point before the extension is never asked")
        << QStringList { "01 ice.cream", "ham" } << "AMERICAN" << QStringList { "ham" };
    QStringList many;
    QStringList first26;
    for (int i = 0; i < 40; ++i) {
        many << QStringLiteral("w%1").arg(i, 2, 10, QChar(u'0'));
        if (i < 26)
            first26 << many.last();
    }
    QTest::newRow("only files with a thumbnail") << many << "AMERICAN" << first26;
}

void tst_listening::questionIsDrawnAmongAnswerableFiles()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, asked);
    TestSubject subject(names, language);
    Table t(subject);
    ScriptedRandomGuard random;
    for (int k = 0; k < asked.size(); ++k) {
        // Three reseeded draws; the last one counts.
        random->numbers = { 0.99, 0.5, ScriptedRandomGuard::pick(k, int(asked.size())) };
        random->reseeds = 0;
        t.host.log.clear();
        t.game.pneSELECT_Click(subject.options());
        QCOMPARE(random->numbers.size(), 0);
        QCOMPARE(random->reseeds, 3);
        QCOMPARE(t.game.strANSWER, asked[k]);
        QCOMPARE(t.host.log, QStringList { "recording " + asked[k] + ".eda" });
        // A question is open: prompt and replay shown, no word, no picture.
        QCOMPARE(t.game.view().prompt, QString("Which picture did you hear?"));
        QVERIFY(t.game.view().promptShown);
        QVERIFY(t.game.view().againShown);
        QVERIFY(t.game.view().word.isEmpty());
        QVERIFY(t.game.view().picture.isNull());
    }
}

void tst_listening::rightAnswer()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    random->numbers
        = { 0, 0, ScriptedRandomGuard::pick(2, 5), 0, 0, ScriptedRandomGuard::pick(4, 5) };
    t.host.slideShow = true;
    t.game.pneSELECT_Click(subject.options());
    QVERIFY(!t.host.slideShow);
    QCOMPARE(t.game.strANSWER, QString("goat"));
    t.host.log.clear();

    t.game.imgLOAD_Click(t.slotOf("goat"));
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "recording goat.eda",
            "win: Well done! The word is goat. [goat]", "recording pig.eda" }));
    QCOMPARE(t.host.labelAtMessage, QStringList { "1/10" });
    QCOMPARE(t.host.pictureAtMessage, QList<bool> { true });
    QCOMPARE(t.game.lngSCORE, 1L);
    QCOMPARE(t.game.lngPICINDEX, long(t.slotOf("goat")));
    // The next question is open.
    QCOMPARE(t.game.strANSWER, QString("pig"));
    QVERIFY(t.game.view().promptShown);
    QVERIFY(t.game.view().againShown);
    QVERIFY(t.game.view().picture.isNull());
    QVERIFY(t.game.view().word.isEmpty());
    QCOMPARE(t.game.view().firstSound, QString("G g"));
}

void tst_listening::wrongAnswer()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    random->numbers
        = { 0, 0, ScriptedRandomGuard::pick(0, 5), 0, 0, ScriptedRandomGuard::pick(1, 5) };
    t.game.pneSELECT_Click(subject.options());
    t.game.imgLOAD_Click(t.slotOf("cow"));
    QCOMPARE(t.game.lngSCORE, 1L);
    t.host.log.clear();
    t.host.labelAtMessage.clear();
    t.host.pictureAtMessage.clear();
    random->numbers = { 0, 0, ScriptedRandomGuard::pick(3, 5) };

    t.game.imgLOAD_Click(t.slotOf("pig"));
    // "Sorry" has no closing point; the big picture is empty, so the message finds the right
    // word's picture by its name.
    QCOMPARE(t.host.log,
        QStringList({ "sound Lose", "win: Sorry, the word is duck [duck]", "recording hen.eda" }));
    QCOMPARE(t.host.labelAtMessage, QStringList { "0/10" });
    QCOMPARE(t.host.pictureAtMessage, QList<bool> { false });
    QCOMPARE(t.game.lngSCORE, 0L);
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    QCOMPARE(t.game.strANSWER, QString("hen"));
    QCOMPARE(t.game.lngPICINDEX, long(t.slotOf("pig")));
    QCOMPARE(t.game.view().firstSound, QString("P p"));
}

void tst_listening::questionFollowsAChangedVariant()
{
    // The settings change the variant while a question is open: that question is judged on the
    // deck it was asked from, and the next one fills the deck of the new variant first, so that
    // it can ask a word of that variant.
    TestSubject subject({ "cow", "lorry type_uk", "truck type_us" });
    Table t(subject);
    ScriptedRandomGuard random;
    random->numbers = { 0, 0, ScriptedRandomGuard::pick(1, 2) };
    t.game.pneSELECT_Click(subject.options());
    QCOMPARE(t.game.strANSWER, QString("truck"));
    t.host.variant = QStringLiteral("BRITISH");
    random->numbers = { 0, 0, ScriptedRandomGuard::pick(1, 2) };
    t.game.imgLOAD_Click(t.slotOf("truck"));
    QCOMPARE(t.game.lngSCORE, 1L);
    QCOMPARE(t.deckWords(), QStringList({ "cow", "lorry" }));
    QCOMPARE(t.game.strANSWER, QString("lorry"));
    QCOMPARE(t.host.log.last(), QString("recording lorry.eda"));
}

void tst_listening::tenRightInARow()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(subject.options()); // every draw 0: cow
    QCOMPARE(t.game.strANSWER, QString("cow"));
    for (int i = 1; i < 10; ++i) {
        t.game.imgLOAD_Click(0);
        QCOMPARE(t.game.lngSCORE, long(i));
        QCOMPARE(t.game.scoreCaption(), QString::number(i) + "/10");
    }
    t.host.log.clear();
    t.host.labelAtMessage.clear();

    t.game.imgLOAD_Click(0);
    // The praise while the run shows 10, then the prize with the run back at 0; no new question.
    QCOMPARE(t.host.log,
        QStringList({ "sound Correct", "recording cow.eda",
            "win: Well done! The word is cow. [cow]", "sound Win",
            "congratulations: Congratulations! You have won 10 points.", "points 10" }));
    QCOMPARE(t.host.labelAtMessage, QStringList({ "10/10", "0/10" }));
    QCOMPARE(t.game.lngSCORE, 0L);
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    // The judged picture stays shown with its word; the old question stands.
    QCOMPARE(t.game.strANSWER, QString("cow"));
    QCOMPARE(t.game.view().word, QString("cow"));
    QVERIFY(!t.game.view().picture.isNull());
    QVERIFY(!t.game.view().promptShown);
    QVERIFY(!t.game.view().againShown);

    // The same thumbnail again counts as one right answer.
    t.host.log.clear();
    t.game.imgLOAD_Click(0);
    QCOMPARE(t.game.lngSCORE, 1L);
    QCOMPARE(t.host.log.count("points 10"), 0);
}

void tst_listening::backAndNextWrap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count"); // the deck's cards
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("next");
    QTest::newRow("first") << 0 << 5 << 4 << 1;
    QTest::newRow("middle") << 2 << 5 << 1 << 3;
    QTest::newRow("last") << 4 << 5 << 3 << 0;
    QTest::newRow("beyond the deck") << 39 << 40 << 38 << 0;
    QTest::newRow("one file") << 0 << 1 << 0 << 0;
    QTest::newRow("no file") << 0 << 0 << -1 << 0;
    // The deck was filled anew for a variant with fewer cards.
    QTest::newRow("past the cards") << 6 << 5 << 4 << 0;
}

void tst_listening::backAndNextWrap()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, back);
    QFETCH(int, next);
    QCOMPARE(ThumbnailDeck::Back(index, count), back);
    QCOMPARE(ThumbnailDeck::Next(index, count), next);
}

void tst_listening::stepsLandOnCards_data() { addDeckStepRows(); }

void tst_listening::stepsLandOnCards()
{
    const DeckStepRow row = fetchDeckStepRow();
    TestSubject subject(row.names, row.language);
    Table t(subject);
    ScriptedRandomGuard random;
    // Either arrow judges a card of the deck, shown with its picture and word, and asks anew.
    for (const auto& [arrow, to] : { std::pair { &ListeningGame::imgPREV_Click, row.back },
             std::pair { &ListeningGame::imgNEXT_Click, row.next } }) {
        t.game.pneSELECT_Click(subject.options());
        t.game.lngPICINDEX = row.from;
        t.host.log.clear();
        (t.game.*arrow)();
        QCOMPARE(t.game.lngPICINDEX, long(to));
        const ThumbnailDeck::Slot* slot = t.game.deck().slot(to);
        if (to < ThumbnailDeck::kSlots) {
            QVERIFY(slot);
            QCOMPARE(t.host.wordAtMessage.last(), slot->word);
            QCOMPARE(t.game.view().firstSound, games::FirstSoundCaption(slot->word));
            continue;
        }
        // A card past the thumbnails has no slot: the word stays as the open question left it
        // (empty), the first sound is a lone blank, and the answer is wrong.
        QVERIFY(!slot);
        QCOMPARE(t.host.wordAtMessage.last(), QString());
        QCOMPARE(t.game.view().firstSound, QString(" "));
        QCOMPARE(t.host.log.mid(0, 1), QStringList { "sound Lose" });
    }
}

void tst_listening::stepsAreJudged()
{
    // Seven files, of which two serve the other variant: the deck fills slots 0 to 4, and Back
    // and Next step over those five cards.
    TestSubject subject({ "cow", "duck", "goat", "hen", "pig", "ram type_uk", "yak type_uk" });
    Table t(subject);
    QCOMPARE(t.game.deck().filledCount(), 5);
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(subject.options()); // cow, every time
    t.host.slideShow = true;
    t.game.imgPREV_Click();
    // Back from 0 goes to the last card, the pig: a wrong answer. The message finds the right
    // word's picture by its name, so the big picture is empty meanwhile.
    QCOMPARE(t.game.lngPICINDEX, 4L);
    QCOMPARE(
        t.host.log.mid(1, 2), QStringList({ "sound Lose", "win: Sorry, the word is cow [cow]" }));
    QCOMPARE(t.host.wordAtMessage.last(), QString("pig"));
    QCOMPARE(t.host.pictureAtMessage.last(), false);
    QVERIFY(!t.host.slideShow);
    t.host.log.clear();
    t.game.imgLOAD_Click(0);
    t.host.log.clear();
    // Next from the last card wraps to 0, which is right.
    t.game.lngPICINDEX = 4;
    t.game.imgNEXT_Click();
    QCOMPARE(t.game.lngPICINDEX, 0L);
    QCOMPARE(t.host.log.mid(0, 3),
        QStringList(
            { "sound Correct", "recording cow.eda", "win: Well done! The word is cow. [cow]" }));
    QCOMPARE(t.game.lngSCORE, 2L);

    // Even after the tenth right answer, when the old word still shows, a step beyond the deck
    // shows nothing and is wrong.
    for (int i = 2; i < 10; ++i)
        t.game.imgLOAD_Click(0);
    QCOMPARE(t.game.view().word, QString("cow"));
    t.host.log.clear();
    t.game.imgLOAD_Click(30);
    QCOMPARE(
        t.host.log.mid(0, 2), QStringList({ "sound Lose", "win: Sorry, the word is cow [cow]" }));
    QCOMPARE(t.game.lngSCORE, 0L);
}

void tst_listening::slideShowStopsAfterOneStep()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(subject.options()); // cow
    t.game.lngPICINDEX = 1;
    t.game.cmdSLIDE_Click();
    // The shown slot is judged (duck: wrong), the new question stops the show, then it starts.
    QCOMPARE(
        t.host.log.mid(1, 2), QStringList({ "sound Lose", "win: Sorry, the word is cow [cow]" }));
    QVERIFY(t.host.slideShow);
    t.host.log.clear();
    t.game.tmrSLIDES_Timer();
    QCOMPARE(t.game.lngPICINDEX, 2L);
    QCOMPARE(
        t.host.log.mid(0, 2), QStringList({ "sound Lose", "win: Sorry, the word is cow [cow]" }));
    QVERIFY(!t.host.slideShow);

    // A press on a thumbnail stops it too.
    t.game.cmdSLIDE_Click();
    QVERIFY(t.host.slideShow);
    t.game.imgLOAD_MouseDown();
    QVERIFY(!t.host.slideShow);
}

void tst_listening::slideShowHoldsWhileAMessageIsOpen()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(subject.options());
    int ticks = 0;
    t.host.whileMessageOpen = [&] {
        ++ticks;
        t.game.tmrSLIDES_Timer();
    };
    t.game.imgLOAD_Click(3);
    // The tick while the message was open judged nothing.
    QCOMPARE(ticks, 1);
    QCOMPARE(t.host.log.count("sound Lose"), 1);
    QCOMPARE(t.game.lngPICINDEX, 3L);
}

void tst_listening::replays()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random; // every draw 0: the cow
    // Nothing shown or asked yet: no word, no recording.
    t.game.PlayShownWord();
    t.game.pneAGAIN_Click();
    QCOMPARE(t.host.log, QStringList());

    t.game.pneSELECT_Click(subject.options());
    t.host.log.clear();
    t.game.pneAGAIN_Click();
    QCOMPARE(t.host.log, QStringList { "recording cow.eda" });
    t.game.imgLOAD_Click(t.slotOf("pig")); // wrong, then a new question
    t.host.log.clear();
    t.host.slideShow = true;
    // The new question cleared the shown word: the replay areas speak nothing, but stop the show.
    t.game.PlayShownWord();
    QVERIFY(!t.host.slideShow);
    QCOMPARE(t.host.log, QStringList());
    t.game.pneAGAIN_Click();
    QCOMPARE(t.host.log, QStringList { "recording cow.eda" });

    // After the tenth right answer the judged word stays shown and speaks again.
    for (int i = 0; i < 10; ++i)
        t.game.imgLOAD_Click(t.slotOf("cow"));
    QCOMPARE(t.game.view().word, QString("cow"));
    t.host.log.clear();
    t.game.PlayShownWord();
    QCOMPARE(t.host.log, QStringList { "recording cow.eda" });
}

void tst_listening::unreadablePictureShowsNone()
{
    TestSubject subject(kFarm);
    FakeHost host;
    host.unreadable = { "duck.edi" };
    forms::FileListBox list;
    list.setPattern(QStringLiteral("*.edi"));
    ListeningGame game(host, list);
    host.game = &game;
    game.LoadPictureList(subject.options(), false);
    // The duck's slot has its word but no picture.
    QVERIFY(game.deck().slot(1)->picture.isNull());
    QCOMPARE(game.deck().slot(1)->word, QString("duck"));

    ScriptedRandomGuard random;
    random->numbers
        = { 0, 0, ScriptedRandomGuard::pick(0, 5), 0, 0, ScriptedRandomGuard::pick(1, 5) };
    game.pneSELECT_Click(subject.options()); // cow
    game.imgLOAD_Click(0); // right: the cow's picture shows; then duck is asked
    QCOMPARE(host.pictureAtMessage, QList<bool> { true });
    QCOMPARE(game.strANSWER, QString("duck"));
    // Right again, with no picture to show: the big picture stays empty, never the cow's.
    game.imgLOAD_Click(1);
    QCOMPARE(host.pictureAtMessage, QList<bool>({ true, false }));
    QCOMPARE(game.lngSCORE, 2L);
}

void tst_listening::windowGoneDuringMessage()
{
    TestSubject subject(kFarm);
    Table t(subject);
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(subject.options()); // cow
    t.host.goneAtMessage = true;
    t.host.log.clear();
    t.game.imgLOAD_Click(0);
    // Nothing after the message: no new question.
    QCOMPARE(t.host.log.last(), QString("win: Well done! The word is cow. [cow]"));
    t.host.log.clear();
    t.game.imgLOAD_Click(1);
    QCOMPARE(t.host.log, QStringList());
}

void tst_listening::firstSound_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first"); // the first-sound rule
    QTest::addColumn<QString>("combined"); // the letter-pair rule
    QTest::newRow("empty") << ""
                           << " "
                           << " ";
    QTest::newRow("one letter") << "a"
                                << "A a"
                                << "A a";
    QTest::newRow("cat") << "cat"
                         << "C c"
                         << "CA ca";
    QTest::newRow("capital") << "Dog"
                             << "D d"
                             << "DO do";
    QTest::newRow("ch at the start") << "cheese"
                                     << "C c"
                                     << "CH ch";
    QTest::newRow("ch inside") << "peach"
                               << "P p"
                               << "CH ch";
    QTest::newRow("th") << "three"
                        << "T t"
                        << "TH th";
    QTest::newRow("th at the end") << "tooth"
                                   << "T t"
                                   << "TH th";
    QTest::newRow("sh") << "sheep"
                        << "S s"
                        << "SH sh";
    QTest::newRow("ph inside") << "elephant"
                               << "E e"
                               << "PH ph";
    QTest::newRow("th wins over an earlier sh") << "shoetree three"
                                                << "S s"
                                                << "TH th";
    QTest::newRow("ch before th") << "thatch"
                                  << "T t"
                                  << "CH ch";
    QTest::newRow("upper-case pair is no pair") << "ARCH"
                                                << "A a"
                                                << "AR ar";
    QTest::newRow("none of the pairs") << "octagon"
                                       << "O o"
                                       << "OC oc";
    QTest::newRow("a character of two code units")
        << QString::fromUtf8("😀ab") << QString::fromUtf8("😀 😀") << QString::fromUtf8("😀A 😀a");
    QTest::newRow("a letter with a mark")
        << QString::fromUtf8("čáp") << QString::fromUtf8("Č č") << QString::fromUtf8("ČÁ čá");
}

void tst_listening::firstSound()
{
    QFETCH(QString, word);
    QFETCH(QString, first);
    QFETCH(QString, combined);
    QCOMPARE(games::FirstSoundCaption(word), first);
    QCOMPARE(games::CombinedSoundCaption(word), combined);
}

void tst_listening::letterPairsServeTheSubjectOfCombinedSounds_data()
{
    QTest::addColumn<QString>("subject"); // the subject label's caption
    QTest::addColumn<bool>("pairs");
    QTest::newRow("combined sounds") << "combined sounds" << true;
    QTest::newRow("Combined") << "Combined" << true;
    QTest::newRow("another case") << "Combined Sounds" << false;
    QTest::newRow("farm animals") << "farm animals" << false;
    QTest::newRow("phonics a to z") << "phonics a to z" << false;
}

void tst_listening::letterPairsServeTheSubjectOfCombinedSounds()
{
    QFETCH(QString, subject);
    QFETCH(bool, pairs);
    QCOMPARE(games::UsesCombinedSound(subject), pairs);
    TestSubject folder({ "sheep", "thumb" });
    Table t(folder, games::UsesCombinedSound(subject));
    ScriptedRandomGuard random;
    t.game.pneSELECT_Click(folder.options()); // sheep
    t.game.imgLOAD_Click(t.slotOf("thumb"));
    QCOMPARE(t.game.view().firstSound, pairs ? QString("TH th") : QString("T t"));
}

void tst_listening::noUsableWordAsksNothing_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("thumbnails");
    QTest::newRow("no folder") << QStringList() << false << 0;
    QTest::newRow("empty folder") << QStringList() << true << 0;
    QTest::newRow("other variant only")
        << QStringList { "cow type_uk", "pig type_uk" } << true << 0;
    QTest::newRow("only empty words")
        << QStringList { "", "01 ", " type_us", "02  type_us" } << true << 0;
    QTest::newRow("only words that end at a point")
        << QStringList { "ice.cream", "01 a.b" } << true << 2;
}

void tst_listening::noUsableWordAsksNothing()
{
    QFETCH(QStringList, names);
    QFETCH(bool, folder);
    QFETCH(int, thumbnails);
    TestSubject subject(names);
    if (!folder)
        QVERIFY(QDir(forms::appPath(QStringLiteral("\\files\\farm animals"))).removeRecursively());
    Table t(subject);
    QCOMPARE(t.game.deck().filledCount(), thumbnails);
    ScriptedRandomGuard random;
    t.host.slideShow = true;
    t.game.pneSELECT_Click(subject.options());
    // One short line in the prompt, no replay, nothing spoken, nothing drawn.
    QCOMPARE(t.game.view().prompt, QString("There are no pictures to play here."));
    QVERIFY(t.game.view().promptShown);
    QVERIFY(!t.game.view().againShown);
    QVERIFY(t.game.strANSWER.isEmpty());
    QVERIFY(!t.host.slideShow);
    QCOMPARE(random->draws, 0);
    // The thumbnails, the arrows and the slide show judge nothing.
    t.game.imgLOAD_Click(0);
    t.game.imgNEXT_Click();
    t.game.imgPREV_Click();
    t.game.cmdSLIDE_Click();
    t.game.tmrSLIDES_Timer();
    t.game.pneAGAIN_Click();
    QCOMPARE(t.host.log, QStringList());
    QCOMPARE(t.game.lngSCORE, 0L);
}

QTEST_MAIN(tst_listening)
#include "tst_listening.moc"
