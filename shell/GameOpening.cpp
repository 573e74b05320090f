#include "shell/GameOpening.h"

#include <map>

namespace shell {

namespace {
    // Filled while the program's statics are initialised, so it is built on first use.
    std::map<int, GameEntry>& table()
    {
        static std::map<int, GameEntry> games;
        return games;
    }
}

void registerGame(GameEntry game)
{
    const int number = game.number;
    table().insert_or_assign(number, std::move(game));
}

const GameEntry* registeredGame(int number)
{
    const auto it = table().find(number);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<GameEntry> registeredGames()
{
    std::vector<GameEntry> games;
    for (const auto& [number, game] : table())
        games.push_back(game);
    return games;
}

void openGame(int index, const QString& subject)
{
    const GameEntry* game = registeredGame(index + 1);
    if (!game || !game->open)
        return;
    // A copy: the opener may register again while it runs.
    const auto open = game->open;
    open(subject);
}

} // namespace shell
