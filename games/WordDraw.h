#pragma once
// The word draw of the two letter games (hidden words, mixed-up letters). An entry of the
// subject's listing can become the word when it is not the listing's first entry, its name fits
// the language variant, its word has something to show (not empty, not blanks only) and differs
// from the word before. The draw takes among the entries that can, with the games' pick, so it
// always ends: the same choice as drawing again until one fits. When none can, there is no word.
#include "games/GameHost.h"

#include <QString>
#include <optional>
#include <vector>

namespace forms {
class FileListBox;
}

namespace games {

struct WordEntry {
    int index = -1; // the entry's position in the listing
    QString fileName; // the entry
    QString name; // the entry without its extension: the word with its prefix and tags
    QString word; // the name without tags and prefix
};

// Every entry that can become the word after previous, in listing order.
std::vector<WordEntry> QualifyingWords(
    const forms::FileListBox& list, const QString& language, const QString& previous);

// The one line a letter game shows where its word would stand when no entry can become the word:
// the folder holds none, or none other than the word before.
extern const QString kNoWords;
extern const QString kNoOtherWord;

// One entry drawn among those with RandomIndex; none when no entry qualifies.
std::optional<WordEntry> DrawWord(
    const forms::FileListBox& list, const GameOptions& options, const QString& previous);

} // namespace games
