#pragma once
// What the tests of the two letter games' pages share: clicks on their picture buttons, letters
// that a word does not hold, and the checks of a drawn word and of a label that fits its text.
#include "BadFolders.h"
#include "games/GameFrame.h"
#include "games/LetterPage.h"
#include "platform/forms/Controls.h"
#include "support/PageEvents.h"

#include <QImageReader>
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
    };
}

// A click on the face of a picture button, as the child gives it.
inline void clickPane(QWidget* pane)
{
    QVERIFY(pane && pane->isVisible());
    QWidget* face = pane->childAt(pane->rect().center());
    click(face ? face : pane);
}

inline void clickKey(const games::LetterKeys& keys, QChar letter)
{
    clickPane(keys[letter.toLower().unicode() - u'a']);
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
// shows that file's picture, or none when the file does not read as a picture.
inline void checkDrawnWord(const forms::FileListBox& list, long index, const QString& word,
    const forms::PictureBox* picMAIN)
{
    QVERIFY(index > 0);
    const QString file = list.List(int(index));
    QCOMPARE(games::DropOrderPrefix(games::StripVariantTags(file.chopped(4))), word);
    QVERIFY(!word.trimmed().isEmpty());
    const bool reads = !QImageReader(list.Path() + u'/' + file).read().isNull();
    QCOMPARE(picMAIN->Picture().isNull(), !reads);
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
