#pragma once
// What the six games share: the steps that turn a picture file name into its word, the random
// pick and the listing of the subject folder. Each game applies the word steps itself, in its own
// order at each of its sites. The language test of the word steps is
// mod_MAIN::FitsLanguage(name, language); a word's recording is mod_MAIN::WordSoundPath(subject,
// word), which the result messages use too.
//
// A step that cannot apply (a name too short for its extension, a name without a dot) gives
// nothing, and the caller keeps what it had.
#include <QString>
#include <optional>

namespace forms {
class FileListBox;
}

namespace games {

// The name without its last four characters (the ".edi").
std::optional<QString> DropExtension(const QString& name);
// The text before the first ".".
std::optional<QString> CutAtFirstDot(const QString& name);
// Every " type_uk", then every " type_us", removed (exact, case-sensitive).
QString StripVariantTags(const QString& text);
// The first three characters dropped when the third is a blank ("01 colour" -> "colour").
QString DropOrderPrefix(const QString& text);

// One draw of an index among count items from the current random number, without reseeding;
// 0 when count is below 1.
int DrawIndex(int count);
// The games' pick: reseed from the clock and draw, three times in a row, keeping the last draw.
// Lies in 0 .. count - 1; 0 (which names no item) when count is below 1.
int RandomIndex(int count);

// Points list at the current subject's folder below the program; the pattern stays "*.edi".
void LoadPictureList(forms::FileListBox& list);

} // namespace games
