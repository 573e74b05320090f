/*
 * Picks the word for the letter games. QualifyingWords walks the subject's listing and builds each
 * entry's word by dropping the extension, the variant tags and the order prefix. It keeps only
 * entries whose name FitsLanguage accepts and whose word is neither blank nor the previous one.
 * DrawWord picks one of these with RandomIndex, or gives none when no entry qualifies or the
 * options hold no random source.
 */
#include "games/WordDraw.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

namespace games {

const QString kNoWords = QStringLiteral("There are no words to play here.");
const QString kNoOtherWord = QStringLiteral("There is no other word to play here.");

std::vector<WordEntry> QualifyingWords(
    const forms::FileListBox& list, const QString& language, const QString& previous)
{
    std::vector<WordEntry> words;
    // The listing's first entry never becomes the word.
    for (int i = 1; i < list.ListCount(); ++i) {
        WordEntry entry;
        entry.index = i;
        entry.fileName = list.List(i);
        const auto name = DropExtension(entry.fileName);
        // A name shorter than four characters has no extension to drop, so it is skipped like one
        // that FitsLanguage rejects.
        if (!name || !wordfiles::FitsLanguage(*name, language))
            continue;
        entry.name = *name;
        // Tags go before the prefix: "01 colour type_uk" loses " type_uk", then "01 ", and leaves
        // "colour".
        entry.word = DropOrderPrefix(StripVariantTags(entry.name));
        // A word of blanks only would show nothing to find and be found at the first letter.
        if (entry.word.trimmed().isEmpty() || entry.word == previous)
            continue;
        words.push_back(std::move(entry));
    }
    return words;
}

std::optional<WordEntry> DrawWord(
    const forms::FileListBox& list, const GameOptions& options, const QString& previous)
{
    std::vector<WordEntry> words = QualifyingWords(list, options.language, previous);
    if (words.empty() || !options.random)
        return std::nullopt;
    const int n = RandomIndex(*options.random, int(words.size()));
    return std::move(words[std::size_t(n)]);
}

} // namespace games
