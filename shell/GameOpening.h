#pragma once
// The games as the shell knows them: a table of game pages by game number, which the shell owns
// and the games fill. The shell names no game. Each game page registers itself from its own unit,
// and games/CMakeLists.txt links every game unit into whatever links the program's core (the
// program, the tests), so a unit that nothing else refers to still registers. Adding a game
// touches no shell file; its unit holds one line at namespace scope:
//
//     const shell::GameRegistration registration(
//         shell::gamePage<frm_LISTENING>(1, QStringLiteral("frm_LISTENING")));
//
// Game numbers: 1 listening, 2 flash cards, 3 picture memory, 4 find the word, 5 hidden words,
// 6 mixed-up letters. The game menu's picture Index is the game number less 1.
//
// How a game page opens (openGamePage): a page left from an earlier game is discarded so each game
// starts from a fresh page; the fresh page is given the subject it plays and loads (its load
// handler runs, and may start a game of that subject); its subject label is set to the subject;
// then it is shown and given its picture list and its starter. The page's activation runs only
// after the click handler that opened it has returned. A game page offers setSubject(subject),
// setSubjectLabel(text), LoadPictureList() and StartFromMenu() (the page's public starter, or
// nothing). The subject the menu passes is the one value of it that the game reads: its rules
// play it and its result messages name it.
#include "platform/forms/Form.h"

#include <QString>
#include <functional>
#include <vector>

namespace shell {

struct GameEntry {
    int number = 0;
    // The page's window name: its place in the order in which the main window's close unloads.
    QString pageName;
    std::function<void(const QString& subject)> open;
    // Unloads the page when it is loaded.
    std::function<void()> unload;
};

// Enters a game under its number, in place of what was registered under that number before (a
// test stands in for a game this way).
void registerGame(GameEntry game);
// The game registered under number, or null.
const GameEntry* registeredGame(int number);
// Every registered game, by number.
std::vector<GameEntry> registeredGames();

// Opens game Index of the game menu (0 listening .. 5 mixed-up letters) for subject; a number
// that no game registered opens nothing.
void openGame(int index, const QString& subject);

template <class G> void openGamePage(const QString& subject)
{
    forms::unload<G>();
    forms::load<G>([&subject](G* fresh) { fresh->setSubject(subject); })->setSubjectLabel(subject);
    forms::load<G>()->Show();
    forms::load<G>()->LoadPictureList();
    forms::load<G>()->StartFromMenu();
}

// The entry of game page G, opened as above.
template <class G> GameEntry gamePage(int number, const QString& pageName)
{
    return { number, pageName, &openGamePage<G>, &forms::unload<G> };
}

// Registers a game when the program starts: each game unit holds one at namespace scope.
class GameRegistration {
public:
    explicit GameRegistration(GameEntry game) { registerGame(std::move(game)); }
};

} // namespace shell
