// The hidden-words window on the table of hostile subject folders (BadFolders.h). Each case opens
// the real page from the game menu, loses a word by ten wrong letters, finds the next one when
// its letters all have keys (or asks the hint and skips it), clicks the pictures of the result
// messages (which speak the recordings) and closes them, and ends with a page that still answers
// and goes back to the game menu. A folder with no word to play shows one line that says so. A
// watchdog ends the run when a case hangs.
#include "BadFolders.h"
#include "LetterPageChecks.h"
#include "games/WordDraw.h"
#include "games/frm_HIDDENW.h"

using namespace badfolders;
using namespace letterpages;
using games::HiddenWordsGame;

namespace {

frm_HIDDENW* game() { return forms::loaded<frm_HIDDENW>(); }

// Whether every character of the word has a key or is a blank.
bool findable(const QString& word)
{
    for (QChar c : word)
        if (c != u' ' && !(c.toLower() >= u'a' && c.toLower() <= u'z'))
            return false;
    return true;
}

} // namespace

class tst_baddata_hiddenwords : public BadFolderLetterTest {
    Q_OBJECT

public:
    tst_baddata_hiddenwords()
        : BadFolderLetterTest(std::type_identity<frm_HIDDENW>(), 5, std::chrono::seconds(90))
    {
    }

private:
    void playNoWords() override;
    void playWords(const QString& subject) override;
    void checkShownWord();
};

void tst_baddata_hiddenwords::playNoWords()
{
    QPointer<frm_HIDDENW> page = game();
    const auto check = [&] {
        checkNoWord(page.data(), page->lblWORDHIDDEN, page->lblSCORE, QStringLiteral("10/10"));
    };
    check();
    MessageCloser closer;
    click(page->cmdPICBTN);
    click(page->picMAIN);
    click(page->cmdPASS);
    QVERIFY(page);
    check();
    settle();
    QCOMPARE(closer.shown.size(), 0);
}

// The word comes from a file of the listing other than its first, and the page shows it as stars
// with that file's picture, or with none when the file does not read as a picture.
void tst_baddata_hiddenwords::checkShownWord()
{
    const frm_HIDDENW* page = game();
    const games::HiddenWordsGame& rules = page->rules();
    QVERIFY(rules.hasWord());
    checkDrawnWord(page->flbPICTURES, rules.lngFILEINDEX, rules.strANSWER, page->picMAIN);
    checkShownFitted(page->lblWORDHIDDEN, rules.strMASKED);
}

void tst_baddata_hiddenwords::playWords(const QString& subject)
{
    QPointer<frm_HIDDENW> page = game();
    checkShownWord();
    if (QTest::currentTestFailed())
        return;

    // Ten wrong letters lose the word. The messages always show a picture: the word's, or the
    // one of their layout when the word's cannot be read.
    const QString lost = page->rules().strANSWER;
    const QString wrong = lettersNotIn(lost).left(10);
    QCOMPARE(wrong.size(), 10);
    MessageCloser closer;
    for (QChar c : wrong)
        clickKey(page->pneCHARS, c);
    QVERIFY(page);
    QList<Shown> expected { winMessage(
        QStringLiteral("Sorry, the word is ") + lost + u'.', recordingOf(subject, lost)) };
    checkShown(closer.shown, expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page->lblSCORE->Caption(), QString("10/10"));
    if (!page->rules().hasWord()) {
        // The folder holds no other word.
        QCOMPARE(page->lblWORDHIDDEN->text(), games::kNoOtherWord);
        return;
    }
    checkShownWord();
    if (QTest::currentTestFailed())
        return;

    const QString next = page->rules().strANSWER;
    if (!findable(next)) {
        // A character without a key: the hint and a skip.
        click(page->cmdPICBTN);
        click(page->picMAIN);
        timedClick("skip", [&] { click(page->cmdPASS); });
        QVERIFY(page);
        QVERIFY(page->rules().strANSWER != next || !page->rules().hasWord());
        checkShown(closer.shown, expected);
        return;
    }
    for (QChar c : lettersOf(next))
        clickKey(page->pneCHARS, c);
    QVERIFY(page);
    expected.append(winMessage(
        QStringLiteral("Well done! The word is ") + next + u'.', recordingOf(subject, next)));
    expected.append(winMessage(QStringLiteral("Congratulations! You have won 10 points."),
        recordingOf(QString(), QString())));
    checkShown(closer.shown, expected);
}

QTEST_MAIN(tst_baddata_hiddenwords)
#include "tst_baddata_hiddenwords.moc"
