#pragma once
// What a game's rules and the window they run in tell each other: what a game plays, handed to
// the rules whenever a game starts (GameOptions), and the effects the rules ask for.
#include "platform/basic/Random.h"

#include <QString>

namespace games {

// What a game plays, handed to its rules by its window each time a game starts (as a practice
// backend receives its options): the rules read no shared state and no label of the window, and
// keep these until the next start. The memory game shows the shape:
//
//     void frm_MEMORY::NewGameMtch() { game.NewGameMtch(gameOptions()); drawState(); }
//     void MemoryGame::NewGameMtch(const GameOptions& given) { options = given; ... }
//
// GamePage::gameOptions() gives them as the window has them at that moment. A start that the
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

// The short effects a game's rules ask their window for.
enum class Effect { Click, ClickButton, Correct, Incorrect, Lose, Win };

} // namespace games
