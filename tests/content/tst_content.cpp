// The generated sample data (files/ beside the program) against what every game needs, for
// every subject of the home menu in both language variants. Words are derived with the games'
// own steps, recordings decoded with the program's own audio layer.
#include "games/WordSteps.h"
#include "platform/audio/Audio.h"
#include "shell/WordFiles.h"
#include "shell/frm_MENUHOME.h"
#include "support/BuildFolder.h"

#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <cmath>

namespace {

// Every test reads from this folder beside the built program; initTestCase stops the run early
// when it is absent.
QString filesFolder() { return buildfolder::file(QStringLiteral("files")); }

// The word a game derives from a picture's file name (drop ".edi", the tags, the prefix).
QString wordOf(const QString& fileName)
{
    // The steps run in the games' order, so "01 apple.edi" gives "apple".
    return games::DropOrderPrefix(games::StripVariantTags(games::DropExtension(fileName).value()));
}

QStringList pictures(const QString& subject)
{
    // Only .edi files, sorted by name ignoring case; orderingPrefixes and phonicsAtoZ rely on this
    // order.
    return QDir(QDir(filesFolder()).filePath(subject))
        .entryList({ QStringLiteral("*.edi") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// The result of readWave: ok only when every check passed, problem naming the first one that
// failed; rmsDb stays at -120 when no data chunk was read.
struct Wave {
    bool ok = false;
    QString problem;
    double seconds = 0;
    double rmsDb = -120;
};

// Reads a recording: 16-bit mono PCM at 22050 Hz, its length and its loudness; it must also be
// a sound the program's audio layer decodes.
Wave readWave(const QString& path)
{
    Wave w;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        w.problem = QStringLiteral("missing");
        return w;
    }
    const QByteArray bytes = file.readAll();
    // The 44-byte minimum and the RIFF and WAVE marks are checked before any chunk is walked.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        w.problem = QStringLiteral("not a RIFF WAVE file");
        return w;
    }
    const char* d = bytes.constData();
    bool pcm16mono22050 = false;
    // Chunks start at byte 12; each has a 4-byte id, a little-endian 4-byte size and then its
    // body.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(d + at + 4);
        // Fields of the fmt chunk: the format tag at +8 (1 is PCM), channels at +10, sample rate
        // at +12 and bits per sample at +22; the bound of at + 24 keeps these reads inside the
        // bytes.
        if (id == "fmt " && at + 24 <= bytes.size()) {
            pcm16mono22050 = qFromLittleEndian<quint16>(d + at + 8) == 1
                && qFromLittleEndian<quint16>(d + at + 10) == 1
                && qFromLittleEndian<quint32>(d + at + 12) == 22050
                && qFromLittleEndian<quint16>(d + at + 22) == 16;
        }
        // A data chunk is read only when it fits entirely; a truncated one leaves seconds at 0,
        // which is reported as no sound data.
        if (id == "data" && at + 8 + size <= quint32(bytes.size())) {
            const qsizetype count = size / 2;
            double sum = 0;
            for (qsizetype i = 0; i < count; ++i) {
                // Samples are scaled to [-1, 1), so the mean square gives dBFS: a steady amplitude
                // of 0.1 has a mean square of 0.01, which gives -20 dB.
                const double s = qFromLittleEndian<qint16>(d + at + 8 + 2 * i) / 32768.0;
                sum += s * s;
            }
            w.seconds = count / 22050.0;
            // The clamp at 1e-12 turns silence into -120 dB instead of the log of zero.
            w.rmsDb = count ? 10 * std::log10(std::max(sum / count, 1e-12)) : -120;
        }
        // An odd-sized chunk is followed by a pad byte, hence size & 1: a chunk of size 5 advances
        // the walk by 14.
        at += 8 + qsizetype(size) + (size & 1);
    }
    // The checks report in order (format, then length, then decoding), so problem names the first
    // failure.
    if (!pcm16mono22050)
        w.problem = QStringLiteral("not 16-bit mono PCM at 22050 Hz");
    else if (w.seconds <= 0)
        w.problem = QStringLiteral("no sound data");
    else if (!audio::decodeWave(bytes))
        w.problem = QStringLiteral("the audio layer cannot decode it");
    else
        w.ok = true;
    return w;
}

} // namespace

class tst_content : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A missing folder fails here once, with a hint, instead of failing in every subject row.
        QVERIFY2(QDir(filesFolder()).exists(),
            qPrintable(filesFolder() + " does not exist: build lingopup_content"));
    }

    // Every subject of the home menu has its folder, named exactly as the menu writes it, and
    // the only other folder is Letters ("phonics a to z" is reached from "Phonics a to z" by the
    // case-insensitive lookup, so no folder of that spelling exists).
    void subjectFolders()
    {
        // Letters is added by hand, because it is not a home menu subject.
        QSet<QString> expected { QStringLiteral("Letters") };
        for (const char* name : frm_MENUHOME::SubjectList())
            expected.insert(QString::fromLatin1(name));
        const QStringList found = QDir(filesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Compared as sets, so order is ignored, and an extra folder or a missing one both fail.
        QCOMPARE(QSet<QString>(found.begin(), found.end()), expected);
        QVERIFY(!found.contains(QStringLiteral("Phonics a to z")));
    }

    void subject_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("language");
        // Each subject runs once per variant, because FitsLanguage keeps a different set of
        // pictures for each.
        for (const char* name : frm_MENUHOME::SubjectList()) {
            for (const char* language : { "BRITISH", "AMERICAN" })
                QTest::addRow("%s %s", name, language)
                    << QString::fromLatin1(name) << QString::fromLatin1(language);
        }
    }

    // What every game needs of a subject in one variant.
    void subject()
    {
        QFETCH(QString, subject);
        QFETCH(QString, language);
        const QDir folder(QDir(filesFolder()).filePath(subject));
        const QStringList names = pictures(subject);
        // Between 10 and 26 picture files, counted before the variant filter.
        QVERIFY2(names.size() >= 10 && names.size() <= 26,
            qPrintable(QStringLiteral("%1 pictures").arg(names.size())));

        static const QRegularExpression wordShape(QStringLiteral("^[a-z]+( [a-z]+)*$"));
        QSet<QString> words;
        for (const QString& name : names) {
            QVERIFY2(
                name.count(QLatin1Char('.')) == 1, qPrintable(name + ": a \".\" besides \".edi\""));
            // Pictures of the other variant are skipped here; variantPairs checks them.
            if (!wordfiles::FitsLanguage(name, language))
                continue;
            const QString word = wordOf(name);
            const QByteArray where
                = (name + QStringLiteral(" -> \"") + word + QStringLiteral("\"")).toUtf8();
            QVERIFY2(!word.isEmpty(), where.constData());
            QVERIFY2(wordShape.match(word).hasMatch(),
                (where + ": not lower-case letters with single inner blanks").constData());
            // At least two different letters, blanks not counted: "aa" fails and "ab" passes.
            QSet<QChar> letters(word.begin(), word.end());
            letters.remove(QLatin1Char(' '));
            QVERIFY2(
                letters.size() >= 2, (where + ": fewer than two different letters").constData());
            // The result message finds a picture by the first name that holds the word.
            for (const QString& other : names)
                QVERIFY2(other == name || !other.contains(word),
                    (where + ": also found in \"" + other.toUtf8() + "\"").constData());
            // Rules out words that sit inside a tag, such as "us" in " type_us", so a tag cannot
            // pass for the word.
            QVERIFY2(!QStringLiteral(" type_uk").contains(word)
                    && !QStringLiteral(" type_us").contains(word),
                (where + ": part of a variant tag").constData());

            QImageReader reader(folder.filePath(name));
            // The format is decided from the bytes, so the .edi suffix plays no part.
            reader.setDecideFormatFromContent(true);
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), QSize(300, 228));
            QVERIFY2(!reader.read().isNull(), where.constData());

            // The recording's name is the derived word plus ".eda", in the same folder as the
            // picture.
            const Wave wave = readWave(folder.filePath(word + QStringLiteral(".eda")));
            QVERIFY2(wave.ok, (where + ": recording " + wave.problem.toUtf8()).constData());
            QVERIFY2(wave.seconds < 1.1,
                (where + ": recording of " + QByteArray::number(wave.seconds) + " s").constData());
            QVERIFY2(wave.rmsDb > -24 && wave.rmsDb < -12,
                (where + ": loudness " + QByteArray::number(wave.rmsDb) + " dBFS").constData());
            words.insert(word);
        }
        // Counted after the variant filter and with duplicates merged, so each variant alone
        // offers at least ten words.
        QVERIFY2(
            words.size() >= 10, qPrintable(QStringLiteral("%1 usable words").arg(words.size())));

        // The find-the-word game plays the folder's "1" as each choice appears.
        const Wave chime = readWave(folder.filePath(QStringLiteral("1.eda")));
        QVERIFY2(chime.ok, qPrintable(QStringLiteral("1.eda: ") + chime.problem));
        QVERIFY(chime.seconds < 0.2);
    }

    // A subject folder holds its pictures, their recordings and the chime, nothing else.
    void onlyPicturesAndRecordings_data() { subjectNames(); }
    void onlyPicturesAndRecordings()
    {
        QFETCH(QString, subject);
        // Each picture adds itself and its word's recording, and duplicates merge in the set;
        // 1.eda is the only other file allowed.
        QSet<QString> expected { QStringLiteral("1.eda") };
        for (const QString& name : pictures(subject)) {
            expected.insert(name);
            expected.insert(wordOf(name) + QStringLiteral(".eda"));
        }
        const QStringList found
            = QDir(QDir(filesFolder()).filePath(subject)).entryList(QDir::Files);
        QCOMPARE(QSet<QString>(found.begin(), found.end()), expected);
    }

    void letters()
    {
        const QDir folder(QDir(filesFolder()).filePath(QStringLiteral("Letters")));
        // The 26 files "a.eda" to "z.eda" must each decode, be short enough and fall in the same
        // loudness band as the words.
        for (char c = 'a'; c <= 'z'; ++c) {
            const QString name = QString(QLatin1Char(c)) + QStringLiteral(".eda");
            const Wave wave = readWave(folder.filePath(name));
            QVERIFY2(wave.ok, qPrintable(name + ": " + wave.problem));
            // Letters block the program while they play: spoken at the words' calm rate, the
            // longest ("w") takes about 0.68 s.
            QVERIFY2(wave.seconds <= 0.71,
                qPrintable(name + QStringLiteral(": %1 s").arg(wave.seconds)));
            QVERIFY2(wave.rmsDb > -24 && wave.rmsDb < -12, qPrintable(name));
        }
    }

    void phonicsAtoZ()
    {
        // The name sort puts the two-digit prefixes in alphabet order.
        const QStringList names = pictures(QStringLiteral("phonics a to z"));
        QCOMPARE(names.size(), 26);
        QCOMPARE(names.first(), QStringLiteral("01 apple.edi"));
        QCOMPARE(names.last(), QStringLiteral("26 zebra.edi"));
        for (int i = 0; i < 26; ++i) {
            // Prefix i + 1 is padded to two digits: i = 0 gives "01 " and i = 25 gives "26 ".
            QCOMPARE(names[i].left(3), QStringLiteral("%1 ").arg(i + 1, 2, 10, QLatin1Char('0')));
            QCOMPARE(wordOf(names[i]).at(0), QLatin1Char(char('a' + i)));
        }
    }

    // Where order matters every picture carries an ordering prefix, numbered from 01 up.
    void orderingPrefixes_data()
    {
        QTest::addColumn<QString>("subject");
        for (const char* s : { "Basic Shapes", "complex shapes", "Big Numbers", "small numbers",
                 "colors", "vowels", "phonics a to z" })
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void orderingPrefixes()
    {
        QFETCH(QString, subject);
        // expected counts the distinct prefixes met so far: a repeat of the previous two digits
        // keeps it, and a new prefix must be exactly one higher, so 01, 02, 02, 03 passes and 01,
        // 03 fails.
        int expected = 0;
        QString previous;
        for (const QString& name : pictures(subject)) {
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9][0-9] ")).match(name).hasMatch(),
                qPrintable(name));
            // The two variants of one word share their number.
            if (name.left(2) != previous)
                ++expected;
            previous = name.left(2);
            QCOMPARE(name.left(2).toInt(), expected);
        }
    }

    // British and American words, each with its tag, in the subjects where they differ.
    void variantPairs_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("british");
        QTest::addColumn<QString>("american");
        const char* pairs[][3] = { { "colors", "colour", "color" }, { "colors", "grey", "gray" },
            { "vegetables", "courgette", "zucchini" }, { "vegetables", "aubergine", "eggplant" },
            { "food", "biscuit", "cookie" }, { "food", "sweets", "candy" },
            { "transport", "lorry", "truck" }, { "transport", "aeroplane", "airplane" },
            { "sport", "football", "soccer" }, { "home", "tap", "faucet" },
            { "insects", "ladybird", "ladybug" }, { "places", "shop", "store" } };
        for (const auto& p : pairs)
            QTest::addRow("%s %s %s", p[0], p[1], p[2]) << QString::fromLatin1(
                p[0]) << QString::fromLatin1(p[1]) << QString::fromLatin1(p[2]);
    }
    void variantPairs()
    {
        QFETCH(QString, subject);
        QFETCH(QString, british);
        QFETCH(QString, american);
        QStringList britishOnly, americanOnly;
        for (const QString& name : pictures(subject)) {
            const bool uk = wordfiles::FitsLanguage(name, QStringLiteral("BRITISH"));
            const bool us = wordfiles::FitsLanguage(name, QStringLiteral("AMERICAN"));
            // A name that fits both variants goes into neither list, so a word shared by both
            // cannot stand in for a missing variant word.
            if (uk && !us)
                britishOnly << wordOf(name);
            if (us && !uk)
                americanOnly << wordOf(name);
        }
        QVERIFY2(britishOnly.contains(british), qPrintable(britishOnly.join(", ")));
        QVERIFY2(americanOnly.contains(american), qPrintable(americanOnly.join(", ")));
        // Neither word may turn up on the other variant's side.
        QVERIFY(!americanOnly.contains(british));
        QVERIFY(!britishOnly.contains(american));
    }

    void aFileWithBothTagsAndWordsWithBlanks()
    {
        // Counted over every subject: at least one file carries both tags and at least three
        // derived words contain a blank, so the data covers both cases.
        int bothTags = 0, blanks = 0;
        for (const char* subject : frm_MENUHOME::SubjectList()) {
            for (const QString& name : pictures(QString::fromLatin1(subject))) {
                if (name.contains(QStringLiteral(" type_uk"))
                    && name.contains(QStringLiteral(" type_us")))
                    ++bothTags;
                if (wordOf(name).contains(QLatin1Char(' ')))
                    ++blanks;
            }
        }
        QVERIFY(bothTags >= 1);
        QVERIFY(blanks >= 3);
    }

private:
    // The row builder for tests that need only the subject column.
    void subjectNames()
    {
        QTest::addColumn<QString>("subject");
        for (const char* name : frm_MENUHOME::SubjectList())
            QTest::newRow(name) << QString::fromLatin1(name);
    }
};

QTEST_GUILESS_MAIN(tst_content)
#include "tst_content.moc"
