#pragma once
// The subjects' words as files: where a subject's files are, which language variant a word file
// serves, and where a word's recording is. Pure functions of names and the program folder, for the
// games' rules and the shell's result messages alike; they read no shared state.
#include <QString>

namespace wordfiles {

// The data of the subjects below the program: program folder \files\ subject, found without
// regard to case.
QString SubjectFolder(const QString& subject);
// A file of the subject's folder by its name, found without regard to case. A name is never read
// as a path: one that would leave the folder (holding "/" or "\", or "." or "..") names no file
// and gives the empty path.
QString SubjectFile(const QString& subject, const QString& fileName);
// A word's recording: word & ".eda" in the subject's folder. A word that would leave the folder
// has no recording (the empty path).
QString WordSoundPath(const QString& subject, const QString& word);

// Whether a word file name serves language ("BRITISH" exactly is British, anything else
// American): a name with one tag (" type_uk", " type_us") serves that tag's variant only; one with
// none or both serves both.
bool FitsLanguage(const QString& name, const QString& language);

} // namespace wordfiles
