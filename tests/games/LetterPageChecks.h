#pragma once
// What the tests of the two letter games' pages share: their part of the table of hostile folders,
// clicks on their letter keys, letters that a word does not hold, the checks of a drawn word and
// of a label that fits its text, and the table of a word picture that follows the word.
#include "BadFolders.h"
#include "PictureChecks.h"
#include "games/LetterPage.h"
#include "games/WordDraw.h"
#include "games/WordSteps.h"
#include "platform/forms/Controls.h"
#include "support/PageEvents.h"

#include <QLabel>
#include <QtTest>

namespace letterpages {

// What a letter game can make of a hostile folder: words to play, or none.
enum class Expect { NoWords, Words };

inline QHash<QByteArray, Expect> expectations()
{
    return {
        { "no files folder", Expect::NoWords },
        { "no subject folder", Expect::NoWords },
        { "empty subject folder", Expect::NoWords },
        { "subject folder is a file", Expect::NoWords },
        { "six pictures only", Expect::Words },
        { "folders named like pictures", Expect::Words },
        { "special files named like pictures", Expect::NoWords },
        { "pictures that are not pictures", Expect::Words },
        { "pictures of huge dimensions", Expect::Words },
        { "icons larger inside than they say", Expect::Words },
        { "GIF screens far larger than their frames", Expect::Words },
        { "PNG strips of 4096 x 2", Expect::Words },
        { "GIF strips of 4000 x 1", Expect::Words },
        { "pictures nobody may read", Expect::Words },
        { "recordings that are not waves", Expect::Words },
        { "folders named like recordings", Expect::Words },
        { "special files named like recordings", Expect::Words },
        { "odd file names", Expect::Words },
        { "names that climb out of the folder", Expect::Words },
        { "very long names", Expect::Words },
        { "very long names without blanks", Expect::Words },
        { "names that give too few words", Expect::Words },
        { "names of the other variant only", Expect::NoWords },
        { "names that are not UTF-8", Expect::NoWords },
        { "a very full folder", Expect::Words },
        { "subject written in another case, not ASCII", Expect::Words },
        { badfolders::kSlowPictures, Expect::Words },
    };
}

inline void clickKey(const games::LetterKeys& keys, QChar letter)
{
    badfolders::timedClick(
        "a letter key", [&] { badfolders::clickPane(keys[letter.toLower().unicode() - u'a']); });
}

// The letters of the alphabet that word does not hold, in either case.
inline QString lettersNotIn(const QString& word)
{
    QString letters;
    for (char c = 'a'; c <= 'z'; ++c)
        if (!word.contains(QChar(c), Qt::CaseInsensitive))
            letters += QChar(c);
    return letters;
}

// The word's characters in lower case, each once in the order they come, without blanks.
inline QString lettersOf(const QString& word)
{
    QString letters;
    for (QChar c : word.toLower())
        if (c != u' ' && !letters.contains(c))
            letters += c;
    return letters;
}

// The word came from a listed file other than the first, has something to show, and the page
// shows that file's picture once it has arrived, or none when the file does not read as a
// picture.
inline void checkDrawnWord(const forms::FileListBox& list, long index, const QString& word,
    const forms::PictureBox* picMAIN)
{
    QVERIFY(index > 0);
    const QString file = list.List(int(index));
    QCOMPARE(games::DropOrderPrefix(games::StripVariantTags(file.chopped(4))), word);
    QVERIFY(!word.trimmed().isEmpty());
    const bool reads = badfolders::readsAsPicture(list.Path() + u'/' + file);
    QTRY_COMPARE_WITH_TIMEOUT(picMAIN->Picture().isNull(), !reads, 30000);
}

// A letter page with no word to play: the line that says so where the word would be, no picture,
// the score of a new game and no key.
template <class Page>
void checkNoWord(
    const Page* page, const QLabel* word, const forms::Label* score, const QString& newGameScore)
{
    QVERIFY(!page->rules().hasWord());
    QCOMPARE(word->text(), games::kNoWords);
    QVERIFY(page->picMAIN->Picture().isNull());
    QCOMPARE(score->Caption(), newGameScore);
    for (int i = 0; i < games::LetterKeys::kCount; ++i)
        QVERIFY(!page->pneCHARS[i]->isVisible());
}

// The label shows text whole on one line (line breaks as blanks), or its beginning ending in "…"
// when too long for it, within its width.
inline void checkShownFitted(const QLabel* label, const QString& text)
{
    QString line = text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    const QString shown = label->text();
    if (shown != line) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(line.startsWith(shown.chopped(1)));
    }
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
}

} // namespace letterpages

Q_DECLARE_METATYPE(letterpages::Expect)

namespace letterpages {

// The table of hostile folders on a letter game's page, which plays words or shows that there
// are none.
class BadFolderLetterTest : public badfolders::BadFolderTest {
protected:
    using BadFolderTest::BadFolderTest;
    virtual void playNoWords() = 0;
    virtual void playWords(const QString& subject) = 0;

private:
    void addCases() override { badfolders::addRows<Expect>(expectations()); }
    void play(const QString& subject) override
    {
        QFETCH(Expect, expect);
        if (expect == Expect::NoWords)
            playNoWords();
        else
            playWords(subject);
    }
};

} // namespace letterpages

namespace letterpages {

// The table of a word picture that follows the word on one letter page: two words in turn, each
// with a picture that reads or not.
inline void addPictureFollowsTheWordRows()
{
    QTest::addColumn<bool>("firstReads");
    QTest::addColumn<bool>("secondReads");
    QTest::newRow("readable, then unreadable") << true << false;
    QTest::newRow("readable, then another readable") << true << true;
    QTest::newRow("unreadable, then readable") << false << true;
}

// Game number `game`, opened on a folder of two words (besides the listing's first, which is never
// drawn): the page shows the first word's picture, and after a skip the second word's, or none
// where a picture cannot be read; never the word before's. The program folder is given back and
// the page closed afterwards.
template <class Page> void checkPictureFollowsTheWord(int game)
{
    using namespace picturechecks;
    QFETCH(bool, firstReads);
    QFETCH(bool, secondReads);
    constexpr int kFirstHue = 0, kSecondHue = 120;
    const QString subject = QStringLiteral("Farm Animals");
    struct Restore {
        QString folder = forms::programFolder();
        ~Restore()
        {
            badfolders::closeLeftovers(forms::loaded<Page>());
            forms::setProgramFolderForTests(folder);
        }
    } restore;
    badfolders::CaseFolder folder(subject, [=](const QString&, const QString& s) {
        return badfolders::goodWord(s, QStringLiteral("ant.edi"), QStringLiteral("ant"), 270)
            && writeWord(s, QStringLiteral("cow"), kFirstHue, firstReads)
            && writeWord(s, QStringLiteral("duck"), kSecondHue, secondReads);
    });
    QVERIFY(folder.isBuilt());
    QPointer<Page> page = badfolders::openFromMenu<Page>(game, subject);
    QVERIFY(page);
    // Each skip draws the other word.
    if (page->rules().strANSWER != u"cow")
        click(page->cmdPASS);
    QCOMPARE(page->rules().strANSWER, QString("cow"));
    const QColor white(Qt::white);
    if (firstReads)
        checkComesToShow(page->picMAIN, fill(kFirstHue));
    else
        checkShowsNoPicture(page->picMAIN, white);
    if (QTest::currentTestFailed())
        return;

    click(page->cmdPASS);
    QVERIFY(page);
    QCOMPARE(page->rules().strANSWER, QString("duck"));
    if (secondReads) {
        checkComesToShow(page->picMAIN, fill(kSecondHue));
    } else {
        checkShowsNoPicture(page->picMAIN, white);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(page->picMAIN->Picture().isNull());
    }
}

} // namespace letterpages
