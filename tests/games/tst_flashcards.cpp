// The rules of the flash-card game, driven with scripted random numbers and a fake host: the
// random card, the turn both ways, "Yes" and "No" with the run and the prize, the deck with Back
// and Next, and folders with no card to show.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TestSubject.h"
#include "games/FlashCardsGame.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using games::FlashCardsGame;
using games::FlashCardsHost;
using games::GameOptions;
using games::ThumbnailDeck;

namespace {

// Records everything the rules make happen, one line each. Each picture it gives is told apart
// by its size: the file's place in loads, plus one.
class FakeHost : public LoggingHost<FlashCardsHost, FlashCardsGame> {
public:
    QStringList loads; // file names, in the order their pictures were read
    QStringList labelAtMessage;

    games::LazyPicture PictureOf(const QString& path) override
    {
        const QString name = QFileInfo(path).fileName();
        loads << name;
        if (unreadable.contains(name))
            return QPixmap();
        QPixmap p(int(loads.size()), 1);
        p.fill(Qt::green);
        return p;
    }

private:
    void noteAtMessage() override { labelAtMessage << game->scoreCaption(); }
};

// A game of a subject over a fake host and its own picture list, opened as the game menu opens
// it: the deck built, then the activation draws the first card.
struct Table : GameTable<FakeHost, FlashCardsGame> {
    explicit Table(const TestSubject& subject)
    {
        host.variant = subject.options().language;
        game.LoadPictureList(subject.options());
        game.Form_Activate(subject.options());
    }
    const FlashCardsGame::View& view() const { return game.view(); }
    // The card's picture by the file it was read from, or "" for none.
    QString pictureFile() const
    {
        const QPixmap& p = game.view().picture.pixmap();
        return p.isNull() ? QString() : host.loads.value(p.width() - 1);
    }
};

const QStringList kFarm { "cow", "duck", "goat", "hen", "pig" };

} // namespace

class tst_flashcards : public QObject {
    Q_OBJECT

private slots:
    void randomCardFitsTheVariant_data();
    void randomCardFitsTheVariant();
    void turnBothWays();
    void yesElevenTimes();
    void noEndsTheRun();
    void stepsThroughTheDeck();
    void arrowsWrapOverTheCards_data();
    void arrowsWrapOverTheCards();
    void deckFollowsAChangedVariant();
    void arrowAfterShowTheWordLeavesTheCardTurnable();
    void unreadablePictureLeavesTheSideEmpty();
    void noCardToShow_data();
    void noCardToShow();
    void windowGoneDuringTheMessage();
};

void tst_flashcards::randomCardFitsTheVariant_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("cards"); // file and word of every card that can come, in order

    const QStringList variants { "01 colour type_uk", "02 color type_us", "ab", "x dog", "", "03 ",
        " type_us", "ice.cream" };
    QTest::newRow("american") << variants << "AMERICAN"
                              << QStringList { "02 color type_us.edi", "color", "ab.edi", "ab",
                                     "ice.cream.edi", "ice.cream", "x dog.edi", "x dog" };
    QTest::newRow("british") << variants << "BRITISH"
                             << QStringList { "01 colour type_uk.edi", "colour", "ab.edi", "ab",
                                    "ice.cream.edi", "ice.cream", "x dog.edi", "x dog" };
}

void tst_flashcards::randomCardFitsTheVariant()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(QStringList, cards);
    TestSubject subject(names, language);
    ScriptedRandomGuard random;
    Table t(subject);
    const int count = int(cards.size() / 2);
    for (int k = 0; k < count; ++k) {
        // Three reseeded draws among the cards that fit; the last one counts.
        random->numbers = { 0.99, 0.5, ScriptedRandomGuard::pick(k, count) };
        random->reseeds = 0;
        t.game.Form_Activate(subject.options());
        QCOMPARE(random->reseeds, 3);
        QCOMPARE(random->numbers.size(), 0);
        QCOMPARE(t.pictureFile(), cards[2 * k]);
        QCOMPARE(t.game.strANSWER, cards[2 * k + 1]);
        QCOMPARE(t.view().word, cards[2 * k + 1]);
        QVERIFY(t.view().pictureSide);
        QVERIFY(t.view().selectShown);
        QCOMPARE(t.view().question, QString("What is the word?"));
    }
}

void tst_flashcards::turnBothWays()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random;
    random->numbers
        = { 0, 0, ScriptedRandomGuard::pick(2, 5), 0, 0, ScriptedRandomGuard::pick(4, 5) };
    Table t(subject);
    QCOMPARE(t.game.strANSWER, QString("goat"));
    QVERIFY(t.view().pictureSide);
    QCOMPARE(t.host.log, QStringList());

    // "Show the word" hides itself and turns the card: the word side, spoken, with the answers.
    t.game.pneSELECT_Click();
    QVERIFY(!t.view().pictureSide);
    QVERIFY(!t.view().selectShown);
    QVERIFY(t.view().answersShown);
    QCOMPARE(t.view().word, QString("goat"));
    QCOMPARE(t.host.log, QStringList { "recording goat.eda" });

    // Turned again: the picture side of a new random card, no answers, no sound.
    t.host.log.clear();
    t.game.picfraCARD_Click();
    QVERIFY(t.view().pictureSide);
    QVERIFY(!t.view().answersShown);
    QCOMPARE(t.game.strANSWER, QString("pig"));
    QCOMPARE(t.pictureFile(), QString("pig.edi"));
    QCOMPARE(t.host.log, QStringList());

    // The word of the card, clicked: the picture side up again, with the same card.
    t.game.pneSELECT_Click();
    t.game.lblYellowBalloons_Click();
    QVERIFY(t.view().pictureSide);
    QCOMPARE(t.game.strANSWER, QString("pig"));
    QVERIFY(t.view().selectShown);
    QVERIFY(!t.view().answersShown);

    // The speaker says the card's word.
    t.host.log.clear();
    t.game.imgPLAY_Click();
    QCOMPARE(t.host.log, QStringList { "recording pig.eda" });
}

void tst_flashcards::yesElevenTimes()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random; // every card the cow
    Table t(subject);
    for (int i = 1; i <= 10; ++i) {
        t.game.pneSELECT_Click();
        t.host.log.clear();
        t.game.Pane1_Click();
        // Every "Yes" plays the win effect and brings a new card, picture side up.
        QCOMPARE(t.host.log, QStringList { "sound Win" });
        QCOMPARE(t.game.lngSCORE, long(i));
        QCOMPARE(t.game.scoreCaption(), QString::number(i) + "/10");
        QVERIFY(t.view().pictureSide);
        QVERIFY(t.view().selectShown);
        QVERIFY(!t.view().answersShown);
    }
    // Ten in a row: the label reads 10/10 and no prize yet.
    QCOMPARE(t.game.scoreCaption(), QString("10/10"));

    t.game.pneSELECT_Click();
    t.host.log.clear();
    t.game.Pane1_Click();
    QCOMPARE(t.host.log,
        QStringList({ "sound Win", "congratulations: Congratulations! You have won 10 points.",
            "points 10" }));
    QCOMPARE(t.host.labelAtMessage, QStringList { "10/10" });
    // The prize's "Yes" is the first of the next run.
    QCOMPARE(t.game.lngSCORE, 1L);
    QCOMPARE(t.game.scoreCaption(), QString("1/10"));

    // Ten more give the prize once more, on the eleventh.
    for (int i = 0; i < 10; ++i) {
        t.game.pneSELECT_Click();
        t.game.Pane1_Click();
    }
    QCOMPARE(t.host.log.count("points 10"), 2);
    QCOMPARE(t.game.scoreCaption(), QString("1/10"));
}

void tst_flashcards::noEndsTheRun()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random;
    Table t(subject);
    for (int i = 0; i < 4; ++i) {
        t.game.pneSELECT_Click();
        t.game.Pane1_Click();
    }
    QCOMPARE(t.game.scoreCaption(), QString("4/10"));
    t.game.pneSELECT_Click();
    t.host.log.clear();
    random->numbers = { 0, 0, ScriptedRandomGuard::pick(3, 5) };
    t.game.Pane2_Click();
    QCOMPARE(t.host.log, QStringList { "sound Lose" });
    QCOMPARE(t.game.lngSCORE, 0L);
    QCOMPARE(t.game.scoreCaption(), QString("0/10"));
    QVERIFY(t.view().pictureSide);
    QVERIFY(t.view().selectShown);
    QCOMPARE(t.game.strANSWER, QString("hen"));
}

void tst_flashcards::stepsThroughTheDeck()
{
    // Seven files, two of the other variant: the deck fills slots 0 to 4, and Back and Next wrap
    // over those five cards.
    TestSubject subject({ "cow", "duck", "goat", "hen", "pig", "ram type_uk", "yak type_uk" });
    ScriptedRandomGuard random;
    Table t(subject);
    QCOMPARE(t.game.deck().filledCount(), 5);

    t.game.imgNEXT_Click();
    QCOMPARE(t.game.lngPICINDEX, 1L);
    QCOMPARE(t.game.strANSWER, QString("duck"));
    QCOMPARE(t.view().word, QString("duck"));
    QVERIFY(t.view().picture.isSame(t.game.deck().slot(1)->picture));
    // The deck card is the current card: turned, it says its word.
    t.game.pneSELECT_Click();
    QCOMPARE(t.host.log.last(), QString("recording duck.eda"));

    // Back from 0 goes to the last card, never to a position of the other variant's files.
    t.game.lblYellowBalloons_Click();
    t.game.imgPREV_Click();
    QCOMPARE(t.game.lngPICINDEX, 0L);
    t.game.imgPREV_Click();
    QCOMPARE(t.game.lngPICINDEX, 4L);
    QCOMPARE(t.game.strANSWER, QString("pig"));
    QVERIFY(t.view().picture.isSame(t.game.deck().slot(4)->picture));
    // Next from the last goes to 0.
    t.game.imgNEXT_Click();
    QCOMPARE(t.game.lngPICINDEX, 0L);
    QCOMPARE(t.game.strANSWER, QString("cow"));

    // A random card does not move the deck position.
    t.game.pneSELECT_Click();
    t.game.Pane2_Click();
    QCOMPARE(t.game.lngPICINDEX, 0L);
}

void tst_flashcards::arrowsWrapOverTheCards_data() { addDeckStepRows(); }

void tst_flashcards::arrowsWrapOverTheCards()
{
    const DeckStepRow row = fetchDeckStepRow();
    TestSubject subject(row.names, row.language);
    ScriptedRandomGuard random;
    Table t(subject);
    // Either arrow shows a card of the deck: its picture and its word, which "Show the word" says
    // and "Yes" counts.
    for (const auto& [arrow, to] : { std::pair { &FlashCardsGame::imgPREV_Click, row.back },
             std::pair { &FlashCardsGame::imgNEXT_Click, row.next } }) {
        t.game.lngPICINDEX = row.from;
        const QString answerBefore = t.game.strANSWER;
        const QString wordBefore = t.view().word;
        const QString pictureBefore = t.pictureFile();
        (t.game.*arrow)();
        QCOMPARE(t.game.lngPICINDEX, long(to));
        QVERIFY(t.view().pictureSide);
        const ThumbnailDeck::Slot* slot = t.game.deck().slot(to);
        if (to < ThumbnailDeck::kSlots) {
            QVERIFY(slot);
            QCOMPARE(t.game.strANSWER, slot->word);
            QCOMPARE(t.view().word, slot->word);
            QVERIFY(!t.view().picture.isNull());
            continue;
        }
        // A card past the thumbnails has no slot: the card shown stays, picture and word, and so
        // does the word that "Show the word" says.
        QVERIFY(!slot);
        QCOMPARE(t.game.strANSWER, answerBefore);
        QCOMPARE(t.view().word, wordBefore);
        QCOMPARE(t.pictureFile(), pictureBefore);
    }
}

void tst_flashcards::deckFollowsAChangedVariant()
{
    // The settings change the variant while the game runs: the next step through the deck shows
    // the deck of the new variant.
    TestSubject subject({ "cow", "lorry type_uk", "truck type_us" });
    ScriptedRandomGuard random;
    Table t(subject);
    QCOMPARE(t.game.deck().slot(1)->word, QString("truck"));
    const qsizetype loaded = t.host.loads.size();
    t.host.variant = QStringLiteral("BRITISH");
    t.game.imgNEXT_Click();
    QCOMPARE(t.game.deck().filledCount(), 2);
    QCOMPARE(t.game.deck().slot(1)->word, QString("lorry"));
    QCOMPARE(t.game.strANSWER, QString("lorry"));
    // Only the new picture is read: the shared word keeps the one it had.
    QCOMPARE(t.host.loads.mid(loaded), QStringList { "lorry type_uk.edi" });
}

void tst_flashcards::arrowAfterShowTheWordLeavesTheCardTurnable()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random;
    Table t(subject);
    for (auto arrow : { &FlashCardsGame::imgNEXT_Click, &FlashCardsGame::imgPREV_Click }) {
        t.game.pneSELECT_Click();
        QVERIFY(!t.view().selectShown);
        QVERIFY(t.view().answersShown);
        (t.game.*arrow)();
        // The picture side of the deck card, with "Show the word" to turn it and no answers.
        QVERIFY(t.view().pictureSide);
        QVERIFY(t.view().selectShown);
        QVERIFY(!t.view().answersShown);
        t.host.log.clear();
        t.game.pneSELECT_Click();
        QVERIFY(!t.view().pictureSide);
        QVERIFY(t.view().answersShown);
        QCOMPARE(t.host.log, QStringList { "recording " + t.game.strANSWER + ".eda" });
        t.game.Pane1_Click();
    }
    // A position beyond the deck keeps the card and only turns it picture side up.
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("w%1").arg(i, 2, 10, QChar(u'0'));
    TestSubject full(many);
    Table f(full);
    f.game.imgPREV_Click(); // 29
    QCOMPARE(f.game.lngPICINDEX, 29L);
    QCOMPARE(f.game.strANSWER, QString("w00")); // the random card's
    f.game.pneSELECT_Click();
    f.game.imgNEXT_Click(); // 0
    QCOMPARE(f.game.lngPICINDEX, 0L);
    QVERIFY(f.view().selectShown);
}

void tst_flashcards::unreadablePictureLeavesTheSideEmpty()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random;
    random->numbers
        = { 0, 0, ScriptedRandomGuard::pick(0, 5), 0, 0, ScriptedRandomGuard::pick(1, 5) };
    FakeHost host;
    host.unreadable = { "duck.edi" };
    forms::FileListBox list;
    list.setPattern(QStringLiteral("*.edi"));
    FlashCardsGame game(host, list);
    host.game = &game;
    game.LoadPictureList(subject.options());
    game.Form_Activate(subject.options());
    QVERIFY(!game.view().picture.isNull()); // the cow
    game.pneSELECT_Click();
    game.Pane2_Click();
    // The duck's card: its word, but no picture, never the cow's.
    QCOMPARE(game.strANSWER, QString("duck"));
    QVERIFY(game.view().picture.isNull());
}

void tst_flashcards::noCardToShow_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("folder");
    QTest::newRow("no folder") << QStringList() << false;
    QTest::newRow("empty folder") << QStringList() << true;
    QTest::newRow("other variant only") << QStringList { "cow type_uk", "pig type_uk" } << true;
    QTest::newRow("only empty words") << QStringList { "", "01 ", " type_us" } << true;
}

void tst_flashcards::noCardToShow()
{
    QFETCH(QStringList, names);
    QFETCH(bool, folder);
    TestSubject subject(names);
    if (!folder)
        QVERIFY(QDir(forms::appPath(QStringLiteral("\\files\\farm animals"))).removeRecursively());
    ScriptedRandomGuard random;
    Table t(subject);
    // No card, one short line instead of the question, nothing to turn; nothing drawn.
    QCOMPARE(random->draws, 0);
    QVERIFY(t.view().pictureSide);
    QVERIFY(t.view().picture.isNull());
    QVERIFY(t.view().word.isEmpty());
    QCOMPARE(t.view().question, QString("There are no pictures to play here."));
    QVERIFY(!t.view().selectShown);
    // Turning, stepping and the speaker change nothing and say nothing.
    t.game.pneSELECT_Click();
    t.game.picfraCARD_Click();
    t.game.imgNEXT_Click();
    t.game.imgPREV_Click();
    t.game.imgPLAY_Click();
    QVERIFY(t.view().pictureSide);
    QVERIFY(!t.view().selectShown);
    QVERIFY(t.view().picture.isNull());
    QCOMPARE(t.host.log, QStringList());
}

void tst_flashcards::windowGoneDuringTheMessage()
{
    TestSubject subject(kFarm);
    ScriptedRandomGuard random;
    Table t(subject);
    t.game.lngSCORE = 10;
    t.game.pneSELECT_Click();
    t.host.goneAtMessage = true;
    t.host.log.clear();
    t.game.Pane1_Click();
    QCOMPARE(t.host.log,
        QStringList({ "sound Win", "congratulations: Congratulations! You have won 10 points." }));
}

QTEST_MAIN(tst_flashcards)
#include "tst_flashcards.moc"
