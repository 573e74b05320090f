/*
 * Stores the options a deck game is given and uses them to fill the thumbnail deck from the
 * subject's listing and to speak a word's recording.
 */
#include "games/DeckGame.h"

#include "games/WordSteps.h"
#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

namespace games {

DeckGame::DeckGame(GameHost& host, forms::FileListBox& list)
    : host(host)
    , flbPICTURES(list)
{
}

void DeckGame::loadDeck(const GameOptions& given)
{
    // Stored first, because fillDeck and playWord read the subject and language from options.
    options = given;
    LoadPictureList(flbPICTURES, options.subject);
    fillDeck();
}

void DeckGame::fillDeck()
{
    thumbnails.Fill(flbPICTURES, options.language,
        [this](const QString& path) { return host.PictureOf(path); });
}

void DeckGame::playWord(const QString& word)
{
    if (!word.isEmpty())
        host.PlayRecording(wordfiles::WordSoundPath(options.subject, word));
}

} // namespace games
