// The memory game's window on the table of hostile subject folders (BadFolders.h). Each case
// opens the real page from the game menu, lets it deal, turns cards by real clicks, clicks the
// pictures of the result messages (which speak the recordings) and closes them, and ends with a
// page that still answers and goes back to the game menu. A watchdog ends the run when a case
// hangs.
#include "BadFolders.h"
#include "games/WordSteps.h"
#include "games/frm_MEMORY.h"

using namespace badfolders;

namespace {

frm_MEMORY* game() { return forms::loaded<frm_MEMORY>(); }

// What the game can make of the folder: six words on the cards, or none.
enum class Expect { NoWords, Pairs, PairsToTheEnd };

} // namespace

Q_DECLARE_METATYPE(Expect)

class tst_baddata_memory : public BadFolderTest {
    Q_OBJECT

public:
    tst_baddata_memory()
        : BadFolderTest(std::type_identity<frm_MEMORY>(), 3, std::chrono::seconds(60))
    {
    }

private:
    void addCases() override;
    void play(const QString& subject) override;
    void playNoWords();
    void playPairs(const QString& subject, bool toTheEnd);
    void checkCardsShowTheirWords();
};

void tst_baddata_memory::addCases()
{
    addRows<Expect>({
        { "no files folder", Expect::NoWords },
        { "no subject folder", Expect::NoWords },
        { "empty subject folder", Expect::NoWords },
        { "subject folder is a file", Expect::NoWords },
        { "six pictures only", Expect::NoWords },
        { "folders named like pictures", Expect::NoWords },
        { "special files named like pictures", Expect::NoWords },
        { "pictures that are not pictures", Expect::PairsToTheEnd },
        { "pictures of huge dimensions", Expect::PairsToTheEnd },
        { "icons larger inside than they say", Expect::PairsToTheEnd },
        { "GIF screens far larger than their frames", Expect::PairsToTheEnd },
        { "PNG strips of 4096 x 2", Expect::PairsToTheEnd },
        { "GIF strips of 4000 x 1", Expect::PairsToTheEnd },
        { "pictures nobody may read", Expect::Pairs },
        { "recordings that are not waves", Expect::PairsToTheEnd },
        { "folders named like recordings", Expect::Pairs },
        { "special files named like recordings", Expect::Pairs },
        { "odd file names", Expect::PairsToTheEnd },
        { "names that climb out of the folder", Expect::PairsToTheEnd },
        { "very long names", Expect::Pairs },
        { "very long names without blanks", Expect::Pairs },
        { "names that give too few words", Expect::NoWords },
        { "names of the other variant only", Expect::NoWords },
        { "names that are not UTF-8", Expect::NoWords },
        { "a very full folder", Expect::Pairs },
        { "subject written in another case, not ASCII", Expect::Pairs },
        { kSlowPictures, Expect::PairsToTheEnd },
    });
}

void tst_baddata_memory::play(const QString& subject)
{
    QFETCH(Expect, expect);
    QCOMPARE(game()->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));
    // The deal puts twelve cards face down on the table.
    QTRY_VERIFY_WITH_TIMEOUT(game()->picCARD[11]->isVisible(), 5000);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(game()->picCARD[std::size_t(i)]->isVisible());
        QVERIFY(game()->picCARD[std::size_t(i)]->isEnabled());
        QVERIFY(!game()->imgMATCH[std::size_t(i)]->isVisible());
    }
    if (expect == Expect::NoWords)
        playNoWords();
    else
        playPairs(subject, expect == Expect::PairsToTheEnd);
}

void tst_baddata_memory::playNoWords()
{
    QPointer<frm_MEMORY> page = game();
    for (int i = 0; i < 12; ++i) {
        QVERIFY(page->rules().card(i).word.isEmpty());
        QVERIFY(page->imgMATCH[std::size_t(i)]->Picture().isNull());
    }
    MessageCloser closer;
    // Two cards turn but show nothing and are never judged; the third turns all face down.
    click(page->picCARD[7]);
    click(page->picCARD[1]);
    QVERIFY(page);
    QVERIFY(!page->picCARD[7]->isEnabled());
    QVERIFY(!page->picCARD[1]->isEnabled());
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));
    click(page->picCARD[9]);
    QVERIFY(page);
    QCOMPARE(page->rules().lngCARDSOPEN, 0L);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(page->picCARD[std::size_t(i)]->isVisible());
        QVERIFY(page->picCARD[std::size_t(i)]->isEnabled());
        QVERIFY(!page->imgMATCH[std::size_t(i)]->isVisible());
    }
    settle();
    QCOMPARE(closer.shown.size(), 0);
}

void tst_baddata_memory::checkCardsShowTheirWords()
{
    // A card shows the picture of a file of its own word, or none when no such file could be
    // read; never the picture of another word.
    const forms::FileListBox& list = game()->flbPICTURES;
    for (int i = 0; i < 12; ++i) {
        const games::MemoryGame::Card& card = game()->rules().card(i);
        QTRY_VERIFY_WITH_TIMEOUT(card.picture.arrived(), 30000);
        QVERIFY(!card.word.isEmpty());
        QCOMPARE(game()->imgMATCH[std::size_t(i)]->Tag, card.word);
        bool readable = false, unreadable = false;
        for (const QString& name : list.Files()) {
            const QString base = name.left(name.size() - 4);
            if (games::DropOrderPrefix(games::StripVariantTags(base)) != card.word)
                continue;
            const bool reads = readsAsPicture(list.Path() + u'/' + name);
            readable = readable || reads;
            unreadable = unreadable || !reads;
        }
        if (card.picture.isNull())
            QVERIFY2(unreadable, qPrintable(card.word));
        else
            QVERIFY2(readable, qPrintable(card.word));
    }
}

void tst_baddata_memory::playPairs(const QString& subject, bool toTheEnd)
{
    QPointer<frm_MEMORY> page = game();
    QMap<QString, QList<int>> cardsOf;
    for (int i = 0; i < 12; ++i)
        cardsOf[page->rules().card(i).word] << i;
    QCOMPARE(cardsOf.size(), 6);
    for (const QList<int>& pair : cardsOf) {
        QCOMPARE(pair.size(), 2);
        QVERIFY(page->rules().card(pair[0]).picture.isSame(page->rules().card(pair[1]).picture));
    }
    const QStringList words = cardsOf.keys();
    // A wrong pair: the lower card's word comes first in the message.
    const int a = cardsOf[words[0]][0], b = cardsOf[words[1]][0];
    const bool timed = answerTimes().timed;
    if (timed) {
        // Turned as soon as it is dealt, while faces decode: its face is drawn as it arrives.
        timedClick("a card", [&] { click(page->picCARD[std::size_t(b)]); });
        QVERIFY(page->imgMATCH[std::size_t(b)]->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!page->imgMATCH[std::size_t(b)]->Picture().isNull(), 30000);
    }
    checkCardsShowTheirWords();
    if (QTest::currentTestFailed())
        return;

    MessageCloser closer;
    if (!timed)
        click(page->picCARD[std::size_t(b)]);
    timedClick("a second card", [&] { click(page->picCARD[std::size_t(a)]); });
    QVERIFY(page);
    const QString first = page->rules().card(std::min(a, b)).word;
    const QString second = page->rules().card(std::max(a, b)).word;
    QList<Shown> expected { { QStringLiteral("lose"),
        QStringLiteral("Sorry, ") + first + QStringLiteral(" and ") + second
            + QStringLiteral(" do not match."),
        !page->rules().card(std::min(a, b)).picture.isNull(),
        !page->rules().card(std::max(a, b)).picture.isNull(), recordingOf(subject, first),
        recordingOf(subject, second), {} } };
    QVERIFY(!page->imgMATCH[std::size_t(a)]->isVisible());
    QVERIFY(page->picCARD[std::size_t(a)]->isEnabled());

    for (const QString& w : toTheEnd ? words : words.mid(0, 1)) {
        click(page->picCARD[std::size_t(cardsOf[w][0])]);
        click(page->picCARD[std::size_t(cardsOf[w][1])]);
        QVERIFY(page);
        expected.append(winMessage(
            QStringLiteral("Well done! The word is ") + w + u'.', recordingOf(subject, w)));
    }
    if (toTheEnd) {
        expected.append(winMessage(QStringLiteral("Congratulations! You have won 13 points."),
            recordingOf(subject, words.last())));
        // A new game at once, dealt again.
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("20/20"));
        QTRY_VERIFY_WITH_TIMEOUT(page->picCARD[11]->isVisible(), 5000);
        for (forms::Image* match : page->imgMATCH)
            QVERIFY(!match->isVisible());
    } else {
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("18/20"));
        QCOMPARE(page->rules().lngPAIRS, 1L);
    }

    checkShown(closer.shown, expected);
}

QTEST_MAIN(tst_baddata_memory)
#include "tst_baddata_memory.moc"
