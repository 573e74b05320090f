// The listening game's window on the table of hostile subject folders (BadFolders.h). Each case
// opens the real page from the game menu, checks the deck against the folder, answers by real
// clicks on the thumbnails and the arrows, clicks the pictures of the result messages (which speak
// the recordings) and closes them, and ends with a page that still answers and goes back to the
// game menu. A watchdog ends the run when a case hangs.
#include "BadFolders.h"
#include "DeckChecks.h"
#include "games/frm_LISTENING.h"
#include "shell/WordFiles.h"

using namespace badfolders;

namespace {

frm_LISTENING* game() { return forms::loaded<frm_LISTENING>(); }

// What the game can make of the folder: no question at all, questions, or a whole run of ten.
enum class Expect { NoWords, Questions, RunOfTen };

forms::Image* thumbnailWith(const std::function<bool(const QString& word)>& wanted)
{
    for (forms::Image* thumb : game()->imgLOAD)
        if (thumb->isVisible() && wanted(thumb->Tag))
            return thumb;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Expect)

class tst_baddata_listening : public BadFolderTest {
    Q_OBJECT

public:
    tst_baddata_listening()
        : BadFolderTest(std::type_identity<frm_LISTENING>(), 1, std::chrono::seconds(60))
    {
    }

private:
    void addCases() override;
    void play(const QString& subject) override;
    void playNoWords();
    void playQuestions(const QString& subject, bool toTen);
};

void tst_baddata_listening::addCases()
{
    addRows<Expect>({
        { "no files folder", Expect::NoWords },
        { "no subject folder", Expect::NoWords },
        { "empty subject folder", Expect::NoWords },
        { "subject folder is a file", Expect::NoWords },
        { "six pictures only", Expect::Questions },
        { "folders named like pictures", Expect::Questions },
        { "special files named like pictures", Expect::NoWords },
        { "pictures that are not pictures", Expect::RunOfTen },
        { "pictures of huge dimensions", Expect::RunOfTen },
        { "icons larger inside than they say", Expect::RunOfTen },
        { "GIF screens far larger than their frames", Expect::RunOfTen },
        { "PNG strips of 4096 x 2", Expect::RunOfTen },
        { "GIF strips of 4000 x 1", Expect::RunOfTen },
        { "pictures nobody may read", Expect::Questions },
        { "recordings that are not waves", Expect::RunOfTen },
        { "folders named like recordings", Expect::Questions },
        { "special files named like recordings", Expect::Questions },
        { "odd file names", Expect::RunOfTen },
        { "names that climb out of the folder", Expect::RunOfTen },
        { "very long names", Expect::Questions },
        { "very long names without blanks", Expect::Questions },
        { "names that give too few words", Expect::Questions },
        { "names of the other variant only", Expect::NoWords },
        { "names that are not UTF-8", Expect::NoWords },
        { "a very full folder", Expect::Questions },
        { "subject written in another case, not ASCII", Expect::Questions },
        { kSlowPictures, Expect::RunOfTen },
    });
}

void tst_baddata_listening::play(const QString& subject)
{
    QFETCH(Expect, expect);
    // Where clicks are timed, the first ones come while the thumbnails are decoding.
    const bool deckFirst = !answerTimes().timed;
    if (deckFirst)
        checkDeck(game(), QStringLiteral("AMERICAN"));
    if (QTest::currentTestFailed())
        return;
    if (expect == Expect::NoWords)
        playNoWords();
    else
        playQuestions(subject, expect == Expect::RunOfTen);
    if (!deckFirst && !QTest::currentTestFailed())
        checkDeck(game(), QStringLiteral("AMERICAN"));
}

void tst_baddata_listening::playNoWords()
{
    QPointer<frm_LISTENING> page = game();
    // One short line where the question would be; nothing to replay, nothing asked.
    QVERIFY(page->lablMSG->isVisible());
    QCOMPARE(page->lablMSG->Caption(), QString("There are no pictures to play here."));
    QVERIFY(page->pneAGAIN);
    QVERIFY(!page->pneAGAIN->isVisible());
    QVERIFY(page->rules().strANSWER.isEmpty());
    MessageCloser closer;
    for (forms::Image* thumb : page->imgLOAD)
        if (thumb->isVisible())
            click(thumb);
    for (QWidget* w : std::initializer_list<QWidget*> { page->imgNEXT, page->imgPREV, page->cmdNEXT,
             page->cmdBACK, page->cmdSLIDE, page->pneSELECT, page->imgPLAY })
        click(w);
    QVERIFY(page);
    settle();
    QCOMPARE(closer.shown.size(), 0);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    page->tmrSLIDES->setEnabled(false);
}

void tst_baddata_listening::playQuestions(const QString& subject, bool toTen)
{
    QPointer<frm_LISTENING> page = game();
    QVERIFY(page->lablMSG->isVisible());
    QCOMPARE(page->lablMSG->Caption(), QString("Which picture did you hear?"));
    QVERIFY(!page->rules().strANSWER.isEmpty());
    MessageCloser closer;
    QList<Shown> expected;

    // A wrong answer, when the deck shows another word.
    const QString asked = page->rules().strANSWER;
    if (forms::Image* wrong = thumbnailWith([&](const QString& w) { return w != asked; })) {
        timedClick("a wrong thumbnail", [wrong] { click(wrong); });
        QVERIFY(page);
        expected.append(
            winMessage(QStringLiteral("Sorry, the word is ") + asked, recordingOf(subject, asked)));
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    }
    // Right answers: every question can be answered right.
    for (int i = 1; i <= (toTen ? 10 : 2); ++i) {
        const QString word = page->rules().strANSWER;
        forms::Image* right = thumbnailWith([&](const QString& w) { return w == word; });
        QVERIFY2(right, qPrintable(word));
        timedClick("the right thumbnail", [right] { click(right); });
        QVERIFY(page);
        expected.append(winMessage(
            QStringLiteral("Well done! The word is ") + word + u'.', recordingOf(subject, word)));
        QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString::number(i % 10) + "/10");
        // The word shows whole or shortened on one line, never as markup.
        QCOMPARE(page->lblWORD->textFormat(), Qt::PlainText);
        if (i < 10)
            QVERIFY(page->lblWORD->Caption().isEmpty());
        else
            QVERIFY(shownShortened(page->lblWORD->Caption(), word)
                || page->lblWORD->Caption() == QString(word).replace(u'\n', u' '));
    }
    if (toTen)
        expected.append(winMessage(QStringLiteral("Congratulations! You have won 10 points."),
            wordfiles::WordSoundPath(QString(), QString())));
    // The arrow judges the thumbnail it reaches.
    timedClick("Next", [&] { click(page->imgNEXT); });
    QVERIFY(page);
    QCOMPARE(closer.shown.size(), expected.size() + 1);
    checkShown(closer.shown.mid(0, expected.size()), expected);
}

QTEST_MAIN(tst_baddata_listening)
#include "tst_baddata_listening.moc"
