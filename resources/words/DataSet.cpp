/*
 * Writes each subject's folder of word pictures and recordings, plus a Letters folder of spoken
 * letters, under the files folder. Each subject gets one PNG per word row saved as
 * "<fileName>.edi", one recording per distinct word and the shared chime as "1.eda". Files are
 * rewritten only when their bytes differ, and leftover .edi and .eda files are deleted. Recordings
 * are spoken only when their file is missing or its cached key has changed. The cache file maps
 * each recording's path, relative to the files folder, to its recordingKey.
 */
#include "resources/words/DataSet.h"

#include "resources/Progress.h"
#include "resources/words/Speech.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <memory>

namespace content {

namespace {

    // Seconds, silence included. Words and letters are spoken at one calm rate; only a longer
    // word is said a little faster. A letter at the calm rate takes up to about 0.68 s ("w",
    // "double-u"), and the games wait for each letter of a spelt word to end.
    constexpr double kLongestWord = 1.0;
    // The fourth field of every letter Recording below, where word recordings get kLongestWord.
    constexpr double kLongestLetter = 0.7;

    // Writes bytes to path unless the file already holds exactly them.
    bool writeIfChanged(const QString& path, const QByteArray& bytes, QString* error)
    {
        // Comparing sizes first skips reading a file whose length already differs; a missing or
        // unreadable file falls through to being written, and an unchanged file keeps its
        // timestamp.
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size()
            && existing.readAll() == bytes)
            return true;
        // Closed before QSaveFile replaces the same path.
        existing.close();
        // QSaveFile writes a temporary file and replaces path only on commit, so a failed write
        // leaves the old file in place.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        return true;
    }

    QByteArray pngBytes(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Converting to RGB888 drops any alpha channel before PNG encoding.
        image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
        return bytes;
    }

    QMap<QString, QString> readCache(const QString& path)
    {
        QMap<QString, QString> cache;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return cache;
        while (!file.atEnd()) {
            // writeCache ends every line with '\n', which chopped(1) strips.
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            const int tab = line.indexOf(QLatin1Char('\t'));
            // Lines without a tab, or with an empty key before it, are skipped; a repeated key
            // keeps its last value.
            if (tab > 0)
                cache.insert(line.left(tab), line.mid(tab + 1));
        }
        return cache;
    }

    bool writeCache(const QString& path, const QMap<QString, QString>& cache, QString* error)
    {
        QByteArray bytes;
        // QMap iterates in key order, so the same entries always give the same bytes and
        // writeIfChanged leaves the file alone.
        for (auto it = cache.constBegin(); it != cache.constEnd(); ++it)
            bytes += (it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8();
        return writeIfChanged(path, bytes, error);
    }

    // Removes the pictures and recordings of folder that are not in keep.
    void removeStale(const QString& folder, const QSet<QString>& keep)
    {
        // Only .edi and .eda files are considered; any other file in the folder stays.
        const QDir dir(folder);
        for (const QString& name :
            dir.entryList({ QStringLiteral("*.edi"), QStringLiteral("*.eda") }, QDir::Files)) {
            if (!keep.contains(name))
                QFile::remove(dir.filePath(name));
        }
    }

} // namespace

bool writeDataSet(const QList<SubjectTile>& subjects, const QList<WordRow>& rows,
    const QString& filesFolder, const QString& cachePath, QString* error)
{
    const QDir files(filesFolder);
    // Built once and written into every subject folder as 1.eda.
    const QByteArray chimeBytes = chime();
    QList<Recording> recordings;
    int pictureCount = 0;
    // Counts the rows belonging to each listed subject, matching how many step() calls the loop
    // below makes; rows of an unlisted subject are not counted.
    for (const SubjectTile& subject : subjects)
        pictureCount += int(std::count_if(rows.begin(), rows.end(),
            [&](const WordRow& row) { return row.subject == subject.subject; }));
    // Held in a unique_ptr so reset() below can end this progress before the speaking progress
    // starts.
    auto drawing = std::make_unique<Progress>(QStringLiteral("Drawing pictures"), pictureCount);

    for (const SubjectTile& subject : subjects) {
        const QString folder = files.filePath(subject.subject);
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot make %1").arg(folder);
            return false;
        }
        // Seeded with the chime's name so removeStale spares it.
        QSet<QString> keep { QStringLiteral("1.eda") };
        QMap<QString, Voice> voices;
        for (const WordRow& row : rows) {
            if (row.subject != subject.subject)
                continue;
            const QString picture = row.fileName + QStringLiteral(".edi");
            // The seed passed to wordPicture is the word, which picks the background colour.
            keep.insert(picture);
            if (!writeIfChanged(QDir(folder).filePath(picture),
                    pngBytes(wordPicture(row.picture, row.word)), error))
                return false;
            drawing->step();
            // Voices are keyed by word because rows sharing a word share one recording; two rows
            // with the word "cat" whose file names give different voices stop the run.
            const Voice voice = voiceOfFileName(row.fileName);
            if (voices.contains(row.word) && voices.value(row.word) != voice) {
                *error = QStringLiteral("\"%1\" in %2 would need two voices for one recording")
                             .arg(row.word, subject.subject);
                return false;
            }
            voices.insert(row.word, voice);
        }
        for (auto it = voices.constBegin(); it != voices.constEnd(); ++it) {
            keep.insert(it.key() + QStringLiteral(".eda"));
            // Recordings are named after the word, not the row's fileName, and all use the word
            // time limit.
            recordings.append({ QDir(folder).filePath(it.key() + QStringLiteral(".eda")), it.key(),
                it.value(), kLongestWord });
        }
        if (!writeIfChanged(QDir(folder).filePath(QStringLiteral("1.eda")), chimeBytes, error))
            return false;
        removeStale(folder, keep);
    }
    drawing.reset();

    const QString letters = files.filePath(QStringLiteral("Letters"));
    QDir().mkpath(letters);
    QSet<QString> keepLetters;
    // One neutral recording for each letter "a" to "z".
    for (char c = 'a'; c <= 'z'; ++c) {
        const QString name = QString(QLatin1Char(c)) + QStringLiteral(".eda");
        keepLetters.insert(name);
        recordings.append({ QDir(letters).filePath(name), QString(QLatin1Char(c)), Voice::Neutral,
            kLongestLetter });
    }
    removeStale(letters, keepLetters);

    // Speak only what is missing or would now be said differently.
    const QMap<QString, QString> cache = readCache(cachePath);
    QList<Recording> toMake;
    QMap<QString, QString> made;
    for (const Recording& r : recordings) {
        // The cache key is the path relative to the files folder, such as "<subject>/cat.eda".
        const QString key = files.relativeFilePath(r.path);
        // Reused only when the file exists and its cached key equals the current one; entries for
        // recordings no longer listed drop out, since made holds only current ones.
        if (QFileInfo::exists(r.path) && cache.value(key) == recordingKey(r))
            made.insert(key, recordingKey(r));
        else
            toMake.append(r);
    }
    // After a failure the cache keeps only what was there before, so a rerun speaks the rest.
    bool spoken = true;
    if (!toMake.isEmpty()) {
        Progress speaking(QStringLiteral("Speaking recordings"), int(toMake.size()));
        spoken = makeRecordings(toMake, error, [&] { speaking.step(); });
    }
    // After a failure none of toMake enters made.
    if (spoken) {
        for (const Recording& r : toMake)
            made.insert(files.relativeFilePath(r.path), recordingKey(r));
    }
    QString cacheError;
    // The cache is written even after a speaking failure; a cache write error is reported only
    // when speaking succeeded, so a speaking error is never overwritten.
    if (!writeCache(cachePath, made, &cacheError) && spoken) {
        *error = cacheError;
        return false;
    }
    return spoken;
}

} // namespace content
