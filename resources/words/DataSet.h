#pragma once

// Writes the sample subject data: the files/ folder beside the program.

#include "resources/art/Pictures.h"
#include "resources/words/WordList.h"

#include <QList>
#include <QString>

namespace content {

// Writes every subject folder (word pictures, word recordings, the chime "1.eda") and the
// letter recordings of files/Letters into filesFolder, and removes the pictures and recordings
// that the lists no longer name. A file is rewritten only when its bytes change; a recording is
// spoken again only when what it says or how changed (cachePath remembers it).
bool writeDataSet(const QList<SubjectTile>& subjects, const QList<WordRow>& rows,
    const QString& filesFolder, const QString& cachePath, QString* error);

} // namespace content
