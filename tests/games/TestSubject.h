#pragma once
// A subject folder of empty picture files below a temporary program folder, for the tests of a
// game's rules: the program uses the folder while the object lives. Also the rows of a table over
// the names of both language variants, and those of the steps through a deck of thumbnails.
#include "games/GameHost.h"
#include "platform/forms/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

class TestSubject {
public:
    // Files "<name>.edi" in the folder of the subject "Farm Animals", written in lower case to be
    // found without regard to case.
    explicit TestSubject(
        const QStringList& names, const QString& language = QStringLiteral("AMERICAN"))
        : language(language)
    {
        forms::setProgramFolderForTests(dir.path());
        const QString folder = dir.path() + QStringLiteral("/files/farm animals/");
        QDir().mkpath(folder);
        for (const QString& name : names) {
            QFile f(folder + name + QStringLiteral(".edi"));
            f.open(QIODevice::WriteOnly);
        }
    }
    ~TestSubject() { forms::setProgramFolderForTests(QString()); }
    TestSubject(const TestSubject&) = delete;
    TestSubject& operator=(const TestSubject&) = delete;

    // What the window hands the rules when a game starts; the generator is the one installed
    // now (a test's scripted one).
    games::GameOptions options() const
    {
        return { QStringLiteral("Farm Animals"), language, &basic::random() };
    }

private:
    QTemporaryDir dir;
    QString language;
};

// Adds the columns "names", "language" and "words" of a table of subject folders and the words a
// game draws from them, and its rows "british" and "american": names of either variant and of
// both, and the six words each variant gives.
inline void addVariantRows()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");

    const QStringList variants { "01 colour type_uk", "01 color type_us", "grey type_uk",
        "gray type_us", "cat", "dog", "hen", "pig" };
    QTest::newRow("british") << variants << "BRITISH"
                             << QStringList { "colour", "grey", "cat", "dog", "hen", "pig" };
    QTest::newRow("american") << variants << "AMERICAN"
                              << QStringList { "color", "gray", "cat", "dog", "hen", "pig" };
}

// A row of the table of steps through a deck (addDeckStepRows): its folder's names and variant,
// the deck position shown, and where Back and Next lead from it.
struct DeckStepRow {
    QStringList names;
    QString language;
    int from = 0, back = 0, next = 0;
};

// Adds the columns "names", "language", "from", "back" and "next" of a table of the steps through
// the deck of thumbnails that the listening and flash-card games keep: from a deck position, Back
// and Next wrap over the deck's cards, whatever pictures of the other variant the folder lists.
// The cards are all the variant's pictures, also those after the 26th that find no thumbnail: a
// step may land on a position that has no slot.
inline void addDeckStepRows()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("back");
    QTest::addColumn<int>("next");

    const QStringList farm { "cow", "duck", "goat", "hen", "pig" };
    const QStringList otherLast = farm + QStringList { "ram type_uk", "yak type_uk" };
    // Listed as bus, lorry, subway, tram, truck: three cards in British, four in American.
    const QStringList mixed { "bus", "lorry type_uk", "subway type_us", "tram", "truck type_us" };
    QTest::newRow("all fit, first") << farm << "AMERICAN" << 0 << 4 << 1;
    QTest::newRow("all fit, last") << farm << "AMERICAN" << 4 << 3 << 0;
    QTest::newRow("other variant listed last, first") << otherLast << "AMERICAN" << 0 << 4 << 1;
    QTest::newRow("other variant listed last, last") << otherLast << "AMERICAN" << 4 << 3 << 0;
    QTest::newRow("british among american, first") << mixed << "BRITISH" << 0 << 2 << 1;
    QTest::newRow("british among american, last") << mixed << "BRITISH" << 2 << 1 << 0;
    QTest::newRow("american among british, first") << mixed << "AMERICAN" << 0 << 3 << 1;
    QTest::newRow("american among british, last") << mixed << "AMERICAN" << 3 << 2 << 0;

    // Thirty cards: the deck shows 26 of them, and the steps go on past its last thumbnail.
    QStringList thirty;
    for (int i = 0; i < 30; ++i)
        thirty << QStringLiteral("w%1").arg(i, 2, 10, QChar(u'0'));
    QTest::newRow("thirty cards, first") << thirty << "AMERICAN" << 0 << 29 << 1;
    QTest::newRow("thirty cards, last thumbnail") << thirty << "AMERICAN" << 25 << 24 << 26;
    QTest::newRow("thirty cards, past the thumbnails") << thirty << "AMERICAN" << 26 << 25 << 27;
    QTest::newRow("thirty cards, last") << thirty << "AMERICAN" << 29 << 28 << 0;
}

// The row of that table that runs now.
inline DeckStepRow fetchDeckStepRow()
{
    QFETCH(QStringList, names);
    QFETCH(QString, language);
    QFETCH(int, from);
    QFETCH(int, back);
    QFETCH(int, next);
    return { names, language, from, back, next };
}
