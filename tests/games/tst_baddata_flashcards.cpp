// The flash-card game's window on the table of hostile subject folders (BadFolders.h). Each case
// opens the real page from the game menu, checks the deck and the card against the folder, turns
// the card and answers by real clicks, steps with the arrows, closes the prize message, and ends
// with a page that still answers and goes back to the game menu. A watchdog ends the run when a
// case hangs.
#include "BadFolders.h"
#include "DeckChecks.h"
#include "games/PaneDriver.h"
#include "games/WordSteps.h"
#include "games/frm_FCARDS.h"
#include "shell/WordFiles.h"

using namespace badfolders;

namespace {

frm_FCARDS* game() { return forms::loaded<frm_FCARDS>(); }

// What the game can make of the folder: no card at all, cards, or cards to the prize.
enum class Expect { NoCards, Cards, ToThePrize };

bool shown(com::HostedControl* pane) { return pane && pane->isVisible(); }

// The word as a one-line label shows it: whole, or shortened.
bool showsWord(const forms::Label* label, const QString& word)
{
    const QString line = QString(word).replace(u'\n', u' ');
    return label->textFormat() == Qt::PlainText
        && (label->Caption() == line || shownShortened(label->Caption(), line));
}

} // namespace

Q_DECLARE_METATYPE(Expect)

class tst_baddata_flashcards : public BadFolderTest {
    Q_OBJECT

public:
    tst_baddata_flashcards()
        : BadFolderTest(std::type_identity<frm_FCARDS>(), 2, std::chrono::seconds(60))
    {
    }

private:
    void addCases() override;
    void play(const QString& subject) override;
    void checkCard();
    void playNoCards();
    void playCards(bool toThePrize);
};

void tst_baddata_flashcards::addCases()
{
    addRows<Expect>({
        { "no files folder", Expect::NoCards },
        { "no subject folder", Expect::NoCards },
        { "empty subject folder", Expect::NoCards },
        { "subject folder is a file", Expect::NoCards },
        { "six pictures only", Expect::Cards },
        { "folders named like pictures", Expect::Cards },
        { "special files named like pictures", Expect::NoCards },
        { "pictures that are not pictures", Expect::ToThePrize },
        { "pictures of huge dimensions", Expect::ToThePrize },
        { "icons larger inside than they say", Expect::ToThePrize },
        { "GIF screens far larger than their frames", Expect::ToThePrize },
        { "PNG strips of 4096 x 2", Expect::ToThePrize },
        { "GIF strips of 4000 x 1", Expect::ToThePrize },
        { "pictures nobody may read", Expect::Cards },
        { "recordings that are not waves", Expect::ToThePrize },
        { "folders named like recordings", Expect::Cards },
        { "special files named like recordings", Expect::Cards },
        { "odd file names", Expect::ToThePrize },
        { "names that climb out of the folder", Expect::ToThePrize },
        { "very long names", Expect::Cards },
        { "very long names without blanks", Expect::Cards },
        { "names that give too few words", Expect::Cards },
        { "names of the other variant only", Expect::NoCards },
        { "names that are not UTF-8", Expect::NoCards },
        { "a very full folder", Expect::Cards },
        { "subject written in another case, not ASCII", Expect::Cards },
        { kSlowPictures, Expect::ToThePrize },
    });
}

void tst_baddata_flashcards::play(const QString&)
{
    QFETCH(Expect, expect);
    checkDeck(game(), QStringLiteral("AMERICAN"));
    if (QTest::currentTestFailed())
        return;
    if (expect == Expect::NoCards)
        playNoCards();
    else
        playCards(expect == Expect::ToThePrize);
}

void tst_baddata_flashcards::checkCard()
{
    // A card of the variant with a word; its picture (once it has arrived) that of a file of its
    // word, or none when no such file could be read, never another card's.
    const QString word = game()->rules().strANSWER;
    QVERIFY(!word.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(game()->rules().view().picture.arrived(), 30000);
    settle();
    bool readable = false, unreadable = false;
    for (const QString& name : game()->flbPICTURES.Files()) {
        if (!wordfiles::FitsLanguage(name, QStringLiteral("AMERICAN"))
            || games::StripVariantTags(games::DropOrderPrefix(name.chopped(4))) != word)
            continue;
        const bool reads = readsAsPicture(game()->flbPICTURES.Path() + u'/' + name);
        readable = readable || reads;
        unreadable = unreadable || !reads;
    }
    QVERIFY2(game()->picMAIN->Picture().isNull() ? unreadable : readable, qPrintable(word));
}

void tst_baddata_flashcards::playNoCards()
{
    QPointer<frm_FCARDS> page = game();
    // No card and one short line where the question stands; nothing to turn.
    QCOMPARE(page->Label1->Caption(), QString("There are no pictures to play here."));
    QVERIFY(page->picMAIN->isVisible());
    QVERIFY(page->picMAIN->Picture().isNull());
    QVERIFY(page->pneSELECT);
    QVERIFY(!page->pneSELECT->isVisible());
    MessageCloser closer;
    for (QWidget* w : std::initializer_list<QWidget*> {
             page->imgNEXT, page->imgPREV, page->imgPLAY, page->picMAIN })
        click(w);
    QVERIFY(page);
    settle();
    QVERIFY(page->picMAIN->isVisible());
    QVERIFY(!page->picfraCARD->isVisible());
    QVERIFY(!page->pneSELECT->isVisible());
    QCOMPARE(closer.shown.size(), 0);
}

void tst_baddata_flashcards::playCards(bool toThePrize)
{
    QPointer<frm_FCARDS> page = game();
    QCOMPARE(page->Label1->Caption(), QString("What is the word?"));
    MessageCloser closer;
    const int yes = toThePrize ? 11 : 2;
    for (int i = 1; i <= yes; ++i) {
        checkCard();
        if (QTest::currentTestFailed())
            return;
        const QString word = page->rules().strANSWER;
        clickPane(page->pneSELECT);
        QVERIFY(page->picfraCARD->isVisible());
        QVERIFY2(showsWord(page->lblYellowBalloons, word), qPrintable(word));
        timedClick("Yes", [&] { clickPane(page->Pane1); });
        QVERIFY(page);
        QVERIFY(page->picMAIN->isVisible());
        QVERIFY(shown(page->pneSELECT));
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString::number(i == 11 ? 1 : i) + "/10");
    }
    QCOMPARE(closer.shown.size(), toThePrize ? 1 : 0);
    if (toThePrize)
        QCOMPARE(closer.shown[0].text, QString("Congratulations! You have won 10 points."));

    clickPane(page->pneSELECT);
    clickPane(page->Pane2);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));

    // An arrow after "Show the word": the deck card's picture side, which turns again.
    clickPane(page->pneSELECT);
    timedClick("Next", [&] { click(page->imgNEXT); });
    QVERIFY(page->picMAIN->isVisible());
    QVERIFY(!shown(page->Pane1));
    clickPane(page->pneSELECT);
    QVERIFY(page->picfraCARD->isVisible());
    QVERIFY(showsWord(page->lblYellowBalloons, page->rules().strANSWER));
    QCOMPARE(page->rules().strANSWER, page->imgLOAD[1]->Tag);
}

QTEST_MAIN(tst_baddata_flashcards)
#include "tst_baddata_flashcards.moc"
