/*
 * Parses the two "|"-separated list files into SubjectTile and WordRow values, and rejects the
 * whole file on the first bad row, naming its path and line in *error. readRows() handles comment
 * and blank lines, trimming and the field count. readSubjects() and readWords() then add their own
 * checks, and readWords() needs the subjects first to know which subject names are valid.
 * wordOfFileName() and voiceOfFileName() derive a word and a voice from a file name's tags.
 */
#include "resources/words/WordList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace content {

namespace {

    // The leading blank means removing a tag also removes the space before it.
    const QString kBritishTag = QStringLiteral(" type_uk");
    const QString kAmericanTag = QStringLiteral(" type_us");

    // The rows of a list file: each a list of trimmed fields, with its line number.
    bool readRows(
        const QString& path, int fields, QList<QPair<int, QStringList>>* rows, QString* error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            *error = QStringLiteral("cannot read %1").arg(path);
            return false;
        }
        // number counts every line read, skipped ones included, so messages point at the line as
        // it appears in the file.
        int number = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            ++number;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList parts = line.split(QLatin1Char('|'));
            for (QString& p : parts)
                p = p.trimmed();
            // A field cannot itself hold "|", because any extra separator changes the count.
            if (parts.size() != fields) {
                *error = QStringLiteral("%1:%2: %3 fields separated by \"|\" expected")
                             .arg(path)
                             .arg(number)
                             .arg(fields);
                return false;
            }
            rows->append({ number, parts });
        }
        return true;
    }

} // namespace

// Example: "ab cat type_uk" loses its tag and becomes "ab cat", whose third character is a blank,
// so the first three characters are dropped and the result is "cat". A name with no blank at index
// 2 keeps its start.
QString wordOfFileName(const QString& fileName)
{
    QString word = fileName;
    word.remove(kBritishTag);
    word.remove(kAmericanTag);
    if (word.size() > 2 && word.at(2) == QLatin1Char(' '))
        word = word.mid(3);
    return word;
}

Voice voiceOfFileName(const QString& fileName)
{
    const bool british = fileName.contains(kBritishTag);
    const bool american = fileName.contains(kAmericanTag);
    // A name with both tags, or with neither, gets the neutral voice.
    if (british == american)
        return Voice::Neutral;
    return british ? Voice::British : Voice::American;
}

QList<SubjectTile> readSubjects(const QString& path, QString* error)
{
    QList<QPair<int, QStringList>> rows;
    if (!readRows(path, 2, &rows, error))
        return {};
    QList<SubjectTile> subjects;
    for (const auto& [line, fields] : rows) {
        if (const QString problem = checkRecipe(fields[1]); !problem.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(problem);
            return {};
        }
        subjects.append({ fields[0], fields[1] });
    }
    // Exactly 28 rows are required; a shorter or longer list fails even when every row is valid.
    if (subjects.size() != 28) {
        *error
            = QStringLiteral("%1: 28 subjects expected, %2 found").arg(path).arg(subjects.size());
        return {};
    }
    return subjects;
}

QList<WordRow> readWords(const QString& path, const QList<SubjectTile>& subjects, QString* error)
{
    QSet<QString> known;
    for (const SubjectTile& s : subjects)
        known.insert(s.subject);
    QList<QPair<int, QStringList>> rows;
    if (!readRows(path, 4, &rows, error))
        return {};
    static const QRegularExpression wordShape(QStringLiteral("^[a-z]+( [a-z]+)*$"));
    QList<WordRow> words;
    QSet<QString> seen;
    for (const auto& [line, fields] : rows) {
        const WordRow row { fields[0], fields[1], fields[2], fields[3], line };
        auto problem = [&](const QString& what) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(what);
            return QList<WordRow> {};
        };
        if (!known.contains(row.subject))
            return problem(QStringLiteral("unknown subject \"%1\"").arg(row.subject));
        // This keeps a name from carrying an extension or pointing into another folder.
        if (row.fileName.contains(QLatin1Char('.')) || row.fileName.contains(QLatin1Char('/')))
            return problem(QStringLiteral("a file name holds no \".\" and no \"/\""));
        // The listed word must be exactly what the games will derive from the name.
        if (wordOfFileName(row.fileName) != row.word)
            return problem(QStringLiteral("the file name \"%1\" gives the word \"%2\", not \"%3\"")
                               .arg(row.fileName, wordOfFileName(row.fileName), row.word));
        if (!wordShape.match(row.word).hasMatch())
            return problem(QStringLiteral("a word is lower-case letters with single inner blanks"));
        // Duplicates are keyed by subject and name, so the same file name may appear under
        // different subjects.
        if (seen.contains(row.subject + QLatin1Char('/') + row.fileName))
            return problem(QStringLiteral("\"%1\" is listed twice").arg(row.fileName));
        seen.insert(row.subject + QLatin1Char('/') + row.fileName);
        if (const QString bad = checkRecipe(row.picture); !bad.isEmpty())
            return problem(bad);
        words.append(row);
    }
    return words;
}

} // namespace content
