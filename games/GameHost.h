#pragma once
// What a game's rules and the window they run in tell each other. Every game's rules are a plain
// class beside its window (MemoryGame beside frm_MEMORY): the window maps its events onto the
// rules' operations and draws the state they keep; what a game plays comes to the rules whenever
// a game starts (GameOptions); everything they make happen outside themselves goes through their
// host (GameHost and what each game adds to it), so tests drive them with scripted random numbers
// and a fake host.
#include "games/LazyPicture.h"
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
// options of that moment; so does the variant of a draw they make within a game (VariantNow).
struct GameOptions {
    // The subject's name, also its folder below the program's files folder.
    QString subject;
    // The language variant for wordfiles::FitsLanguage.
    QString language;
    // The generator of every draw; set whenever a game starts.
    basic::RandomSource* random = nullptr;
};

// The short effects a game's rules ask their window for.
enum class Effect { Click, ClickButton, Correct, Incorrect, Lose, Win };

// What every game's rules ask of the window they run in; each game's host interface adds what is
// its own, deriving from this one virtually so that one implementation serves all: GamePage's for
// the game pages, LoggingHost's for the tests' fake hosts (tests/games/FakeHost.h).
class GameHost {
public:
    using Effect = games::Effect;

    virtual ~GameHost() = default;
    // The picture of a word file, as the window shows it: the window may still be decoding it,
    // and it is a null picture when it cannot be read. The rules hold it and hand it on; they
    // never judge by whether it has arrived.
    virtual LazyPicture PictureOf(const QString& path) = 0;
    // Effects play to their end; a recording starts and returns at once.
    virtual void Play(Effect effect) = 0;
    virtual void PlayRecording(const QString& path) = 0;
    // The modal congratulations on a won series, with the congratulations picture, which speaks
    // word of the game's subject (nothing when word is empty). Returns when closed, with false
    // when the game went away meanwhile (its window unloaded), and then the rules do nothing
    // further.
    virtual bool ShowCongratulations(const QString& head, const QString& text, const QString& word)
        = 0;
    // Points won: the running score, and the subject's high score when they beat it.
    virtual void AddPoints(long points) = 0;
    // The language variant of this moment, which the settings dialog may have changed since the
    // game started: a draw the rules make within a game (the next question, card or turn after an
    // answer) follows it.
    virtual QString VariantNow() const = 0;
};

// What a game asks of the window whose timers pace its rules, Timer naming them (an enumeration
// from 0): to switch one on or off; switching on a running timer does not restart it.
template <class Timer> class TimerHost : public virtual GameHost {
public:
    virtual void SetTimer(Timer timer, bool on) = 0;
};

} // namespace games
