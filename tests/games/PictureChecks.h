#pragma once
// What the page tests see of a word picture, however long it takes to decode: a picture of the
// hostile-folder fixtures (badfolders::pictureBytes) is one colour but for its word in the middle,
// so a box that shows it shows that colour near its corner once it has arrived; a box with no
// picture shows its own colour, and must go on showing it after whatever was on its way has
// landed (a late picture of the word before would be drawn over it).
#include "BadFolders.h"

#include <QColor>
#include <QWidget>
#include <QtTest>

namespace picturechecks {

// The time a worker may take to decode a small picture on a loaded machine.
inline constexpr int kArrivalMs = 5000;
// Long enough for a decoded picture that is on its way to be drawn.
inline constexpr int kLandingMs = 300;

// The colour of badfolders::pictureBytes(word, hue).
inline QColor fill(int hue) { return QColor::fromHsv(hue % 360, 120, 240); }

// A word whose picture cannot be read: its file holds no picture.
inline bool unreadableWord(const QString& folder, const QString& word)
{
    return badfolders::writeFile(
               folder + u'/' + word + QStringLiteral(".edi"), QByteArray("not a picture\n"))
        && badfolders::writeFile(
            folder + u'/' + word + QStringLiteral(".eda"), badfolders::waveBytes());
}

// A word with a readable picture of hue, or one that cannot be read.
inline bool writeWord(const QString& folder, const QString& word, int hue, bool reads)
{
    return reads ? badfolders::goodWord(folder, word + QStringLiteral(".edi"), word, hue)
                 : unreadableWord(folder, word);
}

// What w shows near its top left corner, clear of a frame and of the word in the middle.
inline QColor shown(QWidget* w) { return w->grab().toImage().pixelColor(8, 8); }

inline bool same(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6
        && qAbs(a.blue() - b.blue()) <= 6;
}

inline QString describe(const QColor& got, const QColor& wanted)
{
    return QStringLiteral("shows %1, not %2").arg(got.name(), wanted.name());
}

// w comes to show colour.
inline void checkComesToShow(QWidget* w, const QColor& colour)
{
    QTRY_VERIFY2_WITH_TIMEOUT(
        same(shown(w), colour), qPrintable(describe(shown(w), colour)), kArrivalMs);
}

// w comes to show colour, its own with no picture, and still does once what was on its way has
// landed.
inline void checkShowsNoPicture(QWidget* w, const QColor& colour)
{
    checkComesToShow(w, colour);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(kLandingMs);
    QVERIFY2(same(shown(w), colour), qPrintable(describe(shown(w), colour)));
}

} // namespace picturechecks
