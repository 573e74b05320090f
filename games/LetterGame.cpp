#include "games/LetterGame.h"

#include "platform/forms/Controls.h"

namespace games {

LetterGame::LetterGame(LetterHost& host, forms::FileListBox& list, int scaleHeight)
    : host(host)
    , flbPICTURES(list)
    , scaleHeight(scaleHeight)
{
    keysShown.fill(true);
}

bool LetterGame::keyVisible(int index) const
{
    return index >= 0 && index < kKeys && keysShown[std::size_t(index)];
}

void LetterGame::setCurrentWord(const QString& word)
{
    strCURRENTWORD = word;
    host.SetCurrentWord(word);
}

std::optional<WordEntry> LetterGame::drawWord()
{
    // The draw takes among the entries that can become the word (never the listing's first, never
    // the word before), so it ends even when none can.
    auto drawn = DrawWord(flbPICTURES, options, strANSWER);
    if (!drawn) {
        playing = false;
        setCurrentWord(QString());
        picMAIN = LazyPicture();
        keysShown.fill(false);
        return std::nullopt;
    }
    lngFILEINDEX = drawn->index;
    strANSWER = drawn->word;
    setCurrentWord(strANSWER);
    // A picture that cannot be read leaves none, never the word before's.
    picMAIN = host.PictureOf(flbPICTURES.Path() + u'/' + drawn->fileName);
    playing = true;
    return drawn;
}

QString LetterGame::noWordLine() const { return strANSWER.isEmpty() ? kNoWords : kNoOtherWord; }

} // namespace games
