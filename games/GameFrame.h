#pragma once
// What the six games share: the steps that turn a picture file name into its word, the random
// pick, the listing of the subject folder, and what a game's rules are given when a game starts.
// Each game applies the word steps itself, in its own order at each of its sites. The language
// test of the word steps is wordfiles::FitsLanguage(name, language); a word's recording is
// wordfiles::WordSoundPath(subject, word), which the result messages use too.
//
// A step that cannot apply (a name too short for its extension, a name without a dot) gives
// nothing, and the caller keeps what it had.
#include "platform/basic/Random.h"

#include <QString>
#include <optional>

namespace forms {
class FileListBox;
}

namespace games {

// What a game plays, handed to its rules by its window each time a game starts (as a practice
// backend receives its options): the rules read no shared state and no label of the window, and
// keep these until the next start. The memory game shows the shape:
//
//     void frm_MEMORY::NewGameMtch() { game.NewGameMtch(gameOptions()); drawState(); }
//     void MemoryGame::NewGameMtch(const GameOptions& given) { options = given; ... }
//
// GamePage::gameOptions() reads them as the window has them at that moment. A start that the
// rules make themselves (a new game after a won one) goes through the window, which passes the
// options of that moment; so does the variant of a draw they make within a game (VariantSource).
struct GameOptions {
    // The subject's name, also its folder below the program's files folder.
    QString subject;
    // The language variant for wordfiles::FitsLanguage.
    QString language;
    // The generator of every draw; set whenever a game starts.
    basic::RandomSource* random = nullptr;
};

// What the window tells the rules of a game that draws within a game (the next question, card or
// turn after an answer): the language variant of that moment, which the settings dialog may have
// changed since the game started. The next draw follows it.
class VariantSource {
public:
    virtual ~VariantSource() = default;
    virtual QString VariantNow() const = 0;
};

// The name without its last four characters (the ".edi").
std::optional<QString> DropExtension(const QString& name);
// The text before the first ".".
std::optional<QString> CutAtFirstDot(const QString& name);
// Every " type_uk", then every " type_us", removed (exact, case-sensitive).
QString StripVariantTags(const QString& text);
// The first three characters dropped when the third is a blank ("01 colour" -> "colour").
QString DropOrderPrefix(const QString& text);

// One draw of an index among count items from random's current number, without reseeding;
// 0 when count is below 1.
int DrawIndex(basic::RandomSource& random, int count);
// The games' pick: reseed from the clock and draw, three times in a row, keeping the last draw.
// Lies in 0 .. count - 1; 0 (which names no item) when count is below 1.
int RandomIndex(basic::RandomSource& random, int count);

// The short effects a game's rules ask their window for.
enum class Effect { Click, ClickButton, Correct, Incorrect, Lose, Win };
// Plays an effect to its end (fcn_AUDIO); at once, silently, when it cannot.
void PlayEffect(Effect effect);

// Points list at the subject's folder below the program; the pattern stays "*.edi".
void LoadPictureList(forms::FileListBox& list, const QString& subject);

} // namespace games
