// The mixed-up letters window on the table of hostile subject folders (BadFolders.h). Each case
// opens the real page from the game menu, checks a wrong word typed with the keyboard and Enter,
// types the next word right when it can be typed (or spells and skips it), clicks the pictures of
// the result messages (which speak the recordings) and closes them, and ends with a page that
// still answers and goes back to the game menu. A folder with no word to play shows one line
// that says so. A watchdog ends the run when a case hangs.
#include "BadFolders.h"
#include "LetterPageChecks.h"
#include "games/WordDraw.h"
#include "games/frm_MIXEDUP.h"

#include <QLineEdit>

using namespace badfolders;
using namespace letterpages;

namespace {

frm_MIXEDUP* game() { return forms::loaded<frm_MIXEDUP>(); }

QString sorted(QString s)
{
    std::sort(s.begin(), s.end());
    return s;
}

// Whether a child could type the word into the one-line text box.
bool typeable(const QString& word)
{
    return std::all_of(
        word.begin(), word.end(), [](QChar c) { return c.unicode() < 128 && c.isPrint(); });
}

void pressEnter(QWidget* w)
{
    QTest::keyPress(w, Qt::Key_Return);
    QTest::keyRelease(w, Qt::Key_Return);
}

} // namespace

class tst_baddata_mixedup : public BadFolderLetterTest {
    Q_OBJECT

public:
    tst_baddata_mixedup()
        : BadFolderLetterTest(std::type_identity<frm_MIXEDUP>(), 6, std::chrono::seconds(90))
    {
    }

private:
    void playNoWords() override;
    void playWords(const QString& subject) override;
    void checkShownWord(bool keysOfTheName);
};

void tst_baddata_mixedup::playNoWords()
{
    QPointer<frm_MIXEDUP> page = game();
    const auto check = [&] {
        checkNoWord(
            page.data(), page->lblSCRAMBLED, page->lblScorefrm_MIXEDUP, QStringLiteral("0/10"));
    };
    check();
    MessageCloser closer;
    // Nothing to check, spell or say: a blank checked against the empty word judges nothing.
    QTest::keyClicks(page->txtUNSCRAMBLED, QStringLiteral(" "));
    pressEnter(page->txtUNSCRAMBLED);
    clickPane(page->pneSELECT);
    click(page->cmdPICBTN);
    click(page->picMAIN);
    click(page->cmdPASS);
    QVERIFY(page);
    check();
    settle();
    QCOMPARE(closer.shown.size(), 0);
}

// The word comes from a listed file other than the first; the page shows its characters mixed
// up (all of them, in another order when one exists), with that file's picture and keys for the
// lower-case letters of the file's name (a new game) or of the word (the next word).
void tst_baddata_mixedup::checkShownWord(bool keysOfTheName)
{
    const frm_MIXEDUP* page = game();
    const games::MixedUpGame& rules = page->rules();
    QVERIFY(rules.hasWord());
    const QString word = rules.scrambledTag();
    QCOMPARE(page->lblSCRAMBLED->Tag, word);
    checkDrawnWord(page->flbPICTURES, rules.lngFILEINDEX, word, page->picMAIN);
    const QString mixed = rules.scrambledCaption();
    QCOMPARE(sorted(mixed), sorted(word));
    const QSet<QChar> characters(word.begin(), word.end());
    QCOMPARE(mixed != word, characters.size() > 1);
    checkShownFitted(page->lblSCRAMBLED, mixed);
    const QString file = page->flbPICTURES.List(int(rules.lngFILEINDEX));
    const QString keysFrom = keysOfTheName ? file.chopped(4) : word;
    for (int i = 0; i < 26; ++i)
        QCOMPARE(page->pneCHARS[i]->isVisible(), keysFrom.contains(QChar(u'a' + i)));
}

void tst_baddata_mixedup::playWords(const QString& subject)
{
    QPointer<frm_MIXEDUP> page = game();
    checkShownWord(true);
    if (QTest::currentTestFailed())
        return;

    // A wrong word: the run stays at 0, another word comes, the text stays. The messages always
    // show a picture: the word's, or the one of their layout when the word's cannot be read.
    const QString word = page->rules().scrambledTag();
    const QString wrong = word == u"zq" ? QStringLiteral("qz") : QStringLiteral("zq");
    MessageCloser closer;
    QTest::keyClicks(page->txtUNSCRAMBLED, wrong);
    timedClick("Enter", [&] { pressEnter(page->txtUNSCRAMBLED); });
    QVERIFY(page);
    QList<Shown> expected { winMessage(
        QStringLiteral("Sorry, the word is ") + word + u'.', recordingOf(subject, word)) };
    checkShown(closer.shown, expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page->txtUNSCRAMBLED->text(), wrong);
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("0/10"));
    if (!page->rules().hasWord()) {
        QCOMPARE(page->lblSCRAMBLED->text(), games::kNoOtherWord);
        return;
    }
    checkShownWord(true);
    if (QTest::currentTestFailed())
        return;

    const QString next = page->rules().scrambledTag();
    click(page->cmdPICBTN);
    click(page->picMAIN);
    QVERIFY(page);
    if (!typeable(next)) {
        click(page->cmdPASS);
        QVERIFY(page);
        checkShown(closer.shown, expected);
        return;
    }
    page->txtUNSCRAMBLED->clear();
    QTest::keyClicks(page->txtUNSCRAMBLED, next);
    QCOMPARE(page->txtUNSCRAMBLED->text(), next);
    timedClick("Enter", [&] { pressEnter(page->txtUNSCRAMBLED); });
    QVERIFY(page);
    expected.append(winMessage(
        QStringLiteral("Well done! The word is ") + next + u'.', recordingOf(subject, next)));
    checkShown(closer.shown, expected);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page->lblScorefrm_MIXEDUP->Caption(), QString("1/10"));
    QCOMPARE(page->txtUNSCRAMBLED->text(), QString());
    if (page->rules().hasWord())
        checkShownWord(false);
}

QTEST_MAIN(tst_baddata_mixedup)
#include "tst_baddata_mixedup.moc"
