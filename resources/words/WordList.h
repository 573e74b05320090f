#pragma once

// The word lists of resources/words/: subjects.txt (the 28 subjects of the home menu, in its
// order, with the picture of each tile) and words.txt (one row per word picture). Fields are
// separated by "|" and trimmed; "#" starts a comment line.

#include "resources/art/Pictures.h"

#include <QList>
#include <QString>

namespace content {

struct WordRow {
    QString subject; // the subject folder
    QString fileName; // the picture's name without ".edi": prefix, word, variant tags
    QString word; // what the games derive from fileName, and the recording's name
    QString picture; // the picture recipe
    int line = 0;
};

enum class Voice { Neutral, British, American };

// The word the games derive from a picture's name without its ".edi".
QString wordOfFileName(const QString& fileName);
// The voice that speaks a file's word: British for " type_uk" alone, American for " type_us"
// alone, the neutral voice otherwise.
Voice voiceOfFileName(const QString& fileName);

// On failure *error names the file and line.
QList<SubjectTile> readSubjects(const QString& path, QString* error);
QList<WordRow> readWords(const QString& path, const QList<SubjectTile>& subjects, QString* error);

} // namespace content
