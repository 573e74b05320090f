// The game frame: the word steps and the language test, the random pick, the subject listing
// and the path of a word's recording (which the result messages use too).
#include "ScriptedRandom.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Paths.h"
#include "shell/WordFiles.h"
#include "shell/mod_MAIN.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace games;

namespace {
const QString kNone = QStringLiteral("<none>");
QString text(const std::optional<QString>& s) { return s ? *s : kNone; }

// The memory game's site: DropExtension, FitsLanguage, StripVariantTags, DropOrderPrefix; a
// name that fails the language test gives no word.
QString memorySiteWord(const QString& name)
{
    const auto tag = DropExtension(name);
    if (!tag)
        return kNone;
    if (!mod_MAIN::FitsLanguage(*tag))
        return kNone;
    return DropOrderPrefix(StripVariantTags(*tag));
}
}

class tst_gameframe : public QObject {
    Q_OBJECT

private slots:
    void wordSteps_data();
    void wordSteps();
    void stripVariantTags_data();
    void stripVariantTags();
    void randomIndex_data();
    void randomIndex();
    void reseedsInOneClockReadingGiveFreshDraws();
    void pictureListAndRecordingPath();
    void namesJoinedToTheSubjectFolder_data();
    void namesJoinedToTheSubjectFolder();
};

void tst_gameframe::wordSteps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dropExtension");
    QTest::addColumn<QString>("cutAtFirstDot");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("memoryWord");

    struct Name {
        const char* name;
        const char* dropped;
        const char* cut;
        const char* word;
        bool british, american;
    };
    const Name names[] = {
        { "01 colour type_uk.edi", "01 colour type_uk", "01 colour type_uk", "colour", true,
            false },
        { "01 color type_us.edi", "01 color type_us", "01 color type_us", "color", false, true },
        { "cat.edi", "cat", "cat", "cat", true, true },
        { "grey type_uk type_us.edi", "grey type_uk type_us", "grey type_uk type_us", "grey", true,
            true },
        { "cat TYPE_UK.edi", "cat TYPE_UK", "cat TYPE_UK", "cat TYPE_UK", true, true },
        { "go home.edi", "go home", "go home", "home", true, true },
        { "ox.edi", "ox", "ox", "ox", true, true },
        { "a cat.edi", "a cat", "a cat", "a cat", true, true },
        { "ice.cream.edi", "ice.cream", "ice", "ice.cream", true, true },
        { "01 .edi", "01 ", "01 ", "", true, true },
        { "abc", "<none>", "<none>", "<none>", true, true },
    };
    // Only "BRITISH" exactly is British; anything else, empty or lower case, is American.
    const std::pair<const char*, bool> languages[]
        = { { "BRITISH", true }, { "AMERICAN", false }, { "", false }, { "british", false } };
    for (const Name& n : names)
        for (const auto& [language, british] : languages) {
            const bool fits = british ? n.british : n.american;
            QTest::addRow("%s / %s", n.name, *language ? language : "(empty)")
                << n.name << language << n.dropped << n.cut << fits
                << (fits ? QString(n.word) : kNone);
        }
}

void tst_gameframe::wordSteps()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, dropExtension);
    QFETCH(QString, cutAtFirstDot);
    QFETCH(bool, fits);
    QFETCH(QString, memoryWord);

    mod_MAIN::strLANGUAGE = language;
    QCOMPARE(text(DropExtension(name)), dropExtension);
    QCOMPARE(text(CutAtFirstDot(name)), cutAtFirstDot);
    QCOMPARE(wordfiles::FitsLanguage(name, language), fits);
    QCOMPARE(mod_MAIN::FitsLanguage(name), fits);
    QCOMPARE(memorySiteWord(name), memoryWord);
}

void tst_gameframe::stripVariantTags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("uk") << "01 colour type_uk"
                        << "01 colour";
    QTest::newRow("both, either order") << "a type_us b type_uk"
                                        << "a b";
    QTest::newRow("twice") << "x type_uk type_uk"
                           << "x";
    QTest::newRow("capitals stay") << "x TYPE_US"
                                   << "x TYPE_US";
    QTest::newRow("no blank before") << "xtype_uk"
                                     << "xtype_uk";
    // The uk tags go first, so a us tag that they leave behind is removed as well.
    QTest::newRow("uk removal makes a us tag") << "x type_u type_uks"
                                               << "x";
}

void tst_gameframe::stripVariantTags()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(StripVariantTags(text), word);
}

void tst_gameframe::randomIndex_data()
{
    QTest::addColumn<QList<double>>("numbers");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::newRow("the last of three draws counts")
        << QList<double> { 0.95, 0.95, 0.12 } << 10 << 1;
    QTest::newRow("zero") << QList<double> { 0, 0, 0 } << 7 << 0;
    QTest::newRow("just below one") << QList<double> { 0, 0, 0.9999999 } << 7 << 6;
    QTest::newRow("a generator that gives one stays in the list")
        << QList<double> { 0, 0, 1.0 } << 7 << 6;
    QTest::newRow("a full 16-bit list") << QList<double> { 0, 0, 0.5 } << 32767 << 16383;
    QTest::newRow("empty list") << QList<double> { 0.7, 0.7, 0.7 } << 0 << 0;
    QTest::newRow("negative count") << QList<double> { 0.7, 0.7, 0.7 } << -3 << 0;
}

void tst_gameframe::randomIndex()
{
    QFETCH(QList<double>, numbers);
    QFETCH(int, count);
    QFETCH(int, index);
    ScriptedRandomGuard random;
    random->numbers = numbers;
    QCOMPARE(RandomIndex(basic::random(), count), index);
    QCOMPARE(random->reseeds, 3);
}

void tst_gameframe::reseedsInOneClockReadingGiveFreshDraws()
{
    // The games draw again in tight loops, many times within one reading of the clock; a reseed
    // that restarted the sequence would give the same index every time.
    QSet<int> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(RandomIndex(basic::random(), 1000000));
    QVERIFY2(seen.size() > 390, qPrintable(QString::number(seen.size())));

    // Two reseeds in a row, well within one reading of a coarse clock, still give two draws:
    // the reseed mixes the clock into the state instead of restarting the sequence.
    basic::Randomize();
    const double a = basic::Rnd();
    basic::Randomize();
    const double b = basic::Rnd();
    QVERIFY(a != b);
}

void tst_gameframe::pictureListAndRecordingPath()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    forms::setProgramFolderForTests(program.path());
    const QString folder = program.path() + QStringLiteral("/files/phonics a to z/");
    QVERIFY(QDir().mkpath(folder));
    for (const char* name : { "b.edi", "A.edi", "c.EDI", "cat.eda", "notes.txt" }) {
        QFile f(folder + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    const QString subject = QStringLiteral("Phonics a to z");
    forms::FileListBox list;
    list.setPattern(QStringLiteral("*.edi"));
    LoadPictureList(list, subject);
    QCOMPARE(list.Files(), QStringList({ "A.edi", "b.edi", "c.EDI" }));
    QCOMPARE(wordfiles::WordSoundPath(subject, QStringLiteral("cat")),
        folder + QStringLiteral("cat.eda"));

    LoadPictureList(list, QStringLiteral("no such subject"));
    QCOMPARE(list.ListCount(), 0);
    forms::setProgramFolderForTests(QString());
}

void tst_gameframe::namesJoinedToTheSubjectFolder_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("word"); // a word, or with file set a file name
    QTest::addColumn<bool>("file");
    QTest::addColumn<QString>("path"); // below the program folder; empty: none

    const QString phonics = QStringLiteral("Phonics a to z");
    const QString inFolder = QStringLiteral("files/phonics a to z/");
    QTest::newRow("a word's recording") << phonics << "cat" << false << inFolder + "cat.eda";
    QTest::newRow("found without regard to case") << "PHONICS A TO Z"
                                                  << "CAT" << false << inFolder + "cat.eda";
    QTest::newRow("a recording that is missing")
        << phonics << "dog" << false << inFolder + "dog.eda";
    QTest::newRow("dots inside a word")
        << phonics << "ice.cream" << false << inFolder + "ice.cream.eda";
    QTest::newRow("dots that start a word")
        << phonics << "..cat" << false << inFolder + "..cat.eda";
    QTest::newRow("the empty word") << phonics << "" << false << inFolder + ".eda";
    // A word is a file name, never a path: one that would leave the folder has no recording.
    QTest::newRow("backslashes that climb out")
        << phonics << "..\\..\\..\\outside\\cow" << false << "";
    QTest::newRow("a backslash inside") << phonics << "sub\\cat" << false << "";
    QTest::newRow("slashes that climb out") << phonics << "../../outside/cow" << false << "";
    QTest::newRow("a slash inside") << phonics << "sub/cat" << false << "";
    QTest::newRow("dot") << phonics << "." << false << "";
    QTest::newRow("dot dot") << phonics << ".." << false << "";
    // The same for a file of the folder by its name (a picture the result message looks up).
    QTest::newRow("a picture") << phonics << "b.edi" << true << inFolder + "b.edi";
    QTest::newRow("a picture in another case") << phonics << "B.EDI" << true << inFolder + "b.edi";
    QTest::newRow("a picture name that climbs out")
        << phonics << "..\\..\\outside\\cow.edi" << true << "";
    QTest::newRow("no name") << phonics << "" << true << "";
    QTest::newRow("a file name that is dot dot") << phonics << ".." << true << "";
}

void tst_gameframe::namesJoinedToTheSubjectFolder()
{
    QFETCH(QString, subject);
    QFETCH(QString, word);
    QFETCH(bool, file);
    QFETCH(QString, path);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    forms::setProgramFolderForTests(program.path() + QStringLiteral("/program"));
    // What a name that climbs out would reach: a recording and a picture outside the data.
    for (const char* name : { "program/files/phonics a to z/cat.eda",
             "program/files/phonics a to z/b.edi", "program/outside/cow.eda",
             "program/outside/cow.edi", "outside/cow.eda", "outside/cow.edi" }) {
        QVERIFY(QDir().mkpath(QFileInfo(program.filePath(name)).path()));
        QFile f(program.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    const QString got
        = file ? wordfiles::SubjectFile(subject, word) : wordfiles::WordSoundPath(subject, word);
    QCOMPARE(got, path.isEmpty() ? QString() : program.path() + QStringLiteral("/program/") + path);
    forms::setProgramFolderForTests(QString());
}

QTEST_MAIN(tst_gameframe)
#include "tst_gameframe.moc"
