#pragma once
// The subject's word pictures and the steps that turn a picture's file name into its word. Each
// game applies the steps itself, in its own order at each of its sites; the language test among
// them is wordfiles::FitsLanguage, and a word's recording wordfiles::WordSoundPath.
//
// A step that cannot apply (a name too short for its extension, a name without a dot) gives
// nothing, and the caller keeps what it had.
#include <QString>
#include <optional>

namespace forms {
class FileListBox;
}

namespace games {

// Points list at the subject's folder below the program; the pattern stays "*.edi".
void LoadPictureList(forms::FileListBox& list, const QString& subject);

// The name without its last four characters (the ".edi").
std::optional<QString> DropExtension(const QString& name);
// The text before the first ".".
std::optional<QString> CutAtFirstDot(const QString& name);
// Every " type_uk", then every " type_us", removed (exact, case-sensitive).
QString StripVariantTags(const QString& text);
// The first three characters dropped when the third is a blank ("01 colour" -> "colour").
QString DropOrderPrefix(const QString& text);

} // namespace games
