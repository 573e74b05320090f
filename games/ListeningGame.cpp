#include "games/ListeningGame.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

namespace games {

namespace {
    // The first n characters of text, never splitting a character written as two code units.
    QString leadingCharacters(const QString& text, int n)
    {
        qsizetype end = 0;
        for (int i = 0; i < n && end < text.size(); ++i)
            end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        return text.left(end);
    }

    QString soundCaption(const QString& sound) { return sound.toUpper() + u' ' + sound.toLower(); }

    // The word a question asks for a listed name; empty when the name gives none or does not fit
    // the language variant.
    QString questionWord(const QString& name, const QString& language)
    {
        const auto text = DropExtension(name);
        if (!text)
            return QString();
        const QString word = DropOrderPrefix(*text);
        if (!wordfiles::FitsLanguage(word, language))
            return QString();
        return StripVariantTags(word);
    }
}

QString FirstSoundCaption(const QString& word) { return soundCaption(leadingCharacters(word, 1)); }

QString CombinedSoundCaption(const QString& word)
{
    QString sound = leadingCharacters(word, 2);
    for (const QString& pair : { QStringLiteral("ch"), QStringLiteral("th"), QStringLiteral("sh"),
             QStringLiteral("ph") }) {
        if (word.contains(pair, Qt::CaseSensitive)) {
            sound = pair;
            break;
        }
    }
    return soundCaption(sound);
}

bool UsesCombinedSound(const QString& subject)
{
    // The subject of letter pairs, and the name it had when the subjects had shorter names.
    return subject == QStringLiteral("combined sounds") || subject == QStringLiteral("Combined");
}

ListeningGame::ListeningGame(ListeningHost& host, forms::FileListBox& list)
    : DeckGame(host, list)
    , host(host)
{
}

QString ListeningGame::scoreCaption() const
{
    return QString::number(lngSCORE) + QStringLiteral("/10");
}

void ListeningGame::LoadPictureList(const GameOptions& given, bool combinedSound)
{
    combined = combinedSound;
    loadDeck(given);
}

std::vector<int> ListeningGame::questionSlots() const
{
    std::vector<int> found;
    for (int k = 0; k < thumbnails.filledCount(); ++k) {
        const ThumbnailDeck::Slot* s = thumbnails.slot(k);
        const QString word = questionWord(s->file, options.language);
        if (!word.isEmpty() && word == s->word)
            found.push_back(k);
    }
    return found;
}

void ListeningGame::pneSELECT_Click(const GameOptions& given)
{
    options = given;
    newQuestion(options.language);
}

void ListeningGame::newQuestion(const QString& language)
{
    options.language = language;
    if (language != thumbnails.language())
        fillDeck();
    host.SetSlideShow(false);
    shown.promptShown = true;
    shown.againShown = true;
    shown.word.clear();
    shown.prompt = kPrompt;
    shown.picture = LazyPicture();
    const std::vector<int> candidates = questionSlots();
    if (candidates.empty() || !options.random) {
        // Nothing to ask: no replay, and the thumbnails judge nothing.
        strANSWER.clear();
        shown.againShown = false;
        shown.prompt = kNoPicturesLine;
        return;
    }
    const int n = RandomIndex(*options.random, int(candidates.size()));
    strANSWER = questionWord(thumbnails.slot(candidates[std::size_t(n)])->file, options.language);
    playWord(strANSWER);
}

void ListeningGame::imgLOAD_Click(int index)
{
    if (strANSWER.isEmpty() || judging)
        return;
    judging = true;
    // A number with no filled slot (unfilled, or beyond the 26) shows an empty picture and word.
    const ThumbnailDeck::Slot* s = thumbnails.slot(index);
    const QString word = s ? s->word : QString();
    shown.promptShown = false;
    shown.againShown = false;
    shown.picture = s ? s->picture : LazyPicture();
    shown.firstSound = combined ? CombinedSoundCaption(word) : FirstSoundCaption(word);
    shown.word = word;

    if (!word.isEmpty() && word == strANSWER) {
        ++lngSCORE;
        host.Play(ListeningHost::Effect::Correct);
        playWord(word);
        if (!host.ShowWin(
                QStringLiteral("Well done!"), QStringLiteral(" The word is ") + word + u'.', word))
            return;
        if (lngSCORE == kRun) {
            // The run is won: no new question; the judged picture stays shown.
            lngSCORE = 0;
            host.Play(ListeningHost::Effect::Win);
            if (!host.ShowCongratulations(QStringLiteral("Congratulations!"),
                    QStringLiteral(" You have won 10 points."), QString()))
                return;
            host.AddPoints(10);
            lngSCORE = 0;
        } else {
            newQuestion(host.VariantNow());
        }
    } else {
        lngSCORE = 0;
        host.Play(ListeningHost::Effect::Lose);
        // The message finds the right word's picture by its name.
        shown.picture = LazyPicture();
        if (!host.ShowWin(
                QStringLiteral("Sorry"), QStringLiteral(", the word is ") + strANSWER, strANSWER))
            return;
        newQuestion(host.VariantNow());
    }
    lngPICINDEX = index;
    judging = false;
}

void ListeningGame::imgLOAD_MouseDown() { host.SetSlideShow(false); }

void ListeningGame::GoBack()
{
    lngPICINDEX = thumbnails.Before(int(lngPICINDEX));
    imgLOAD_Click(int(lngPICINDEX));
}

void ListeningGame::GoNext()
{
    lngPICINDEX = thumbnails.After(int(lngPICINDEX));
    imgLOAD_Click(int(lngPICINDEX));
}

void ListeningGame::imgPREV_Click()
{
    host.SetSlideShow(false);
    GoBack();
}

void ListeningGame::imgNEXT_Click()
{
    host.SetSlideShow(false);
    GoNext();
}

void ListeningGame::cmdSLIDE_Click()
{
    imgLOAD_Click(int(lngPICINDEX));
    host.SetSlideShow(true);
}

void ListeningGame::tmrSLIDES_Timer()
{
    // A step that comes while a message is open waits for the next tick.
    if (!judging)
        GoNext();
}

void ListeningGame::pneAGAIN_Click() { playWord(strANSWER); }

void ListeningGame::PlayShownWord()
{
    host.SetSlideShow(false);
    playWord(shown.word.trimmed().isEmpty() ? QString() : shown.word);
}

} // namespace games
