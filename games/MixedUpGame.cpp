#include "games/MixedUpGame.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "games/WordDraw.h"
#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace games {

namespace {
    // Arrangements drawn for a word before the first character trades places with the first one
    // unlike it: a generator that keeps giving the word back must not hold the game.
    constexpr int kScrambleTries = 100;

    // Whether some arrangement of the word differs from it.
    bool canBeMixedUp(const QString& word)
    {
        return QSet<QChar>(word.begin(), word.end()).size() >= 2;
    }
}

MixedUpGame::MixedUpGame(MixedUpHost& host, forms::FileListBox& list, int scaleHeight)
    : LetterGame(host, list, scaleHeight)
    , host(host)
{
}

QString MixedUpGame::scoreCaption() const
{
    return QString::number(lngSCORE) + QStringLiteral("/10");
}

void MixedUpGame::Form_Load(const GameOptions& given)
{
    options = given;
    LoadPictureList(flbPICTURES, options.subject);
    if (flbPICTURES.ListCount() > 0)
        StartNewGame(options);
    lngSCORE = 0;
    loadWord = playing;
}

void MixedUpGame::StartNewGame(const GameOptions& given)
{
    options = given;
    // The game menu's start after the load draws a word other than the load's; a folder of one
    // word keeps the load's rather than show none.
    if (loadWord && QualifyingWords(flbPICTURES, options.language, strANSWER).empty()) {
        loadWord = false;
        return;
    }
    keysShown.fill(true);
    coverTop = kCoverTop;
    lblSCRAMBLED_Tag = QStringLiteral(" ");
    newWord(true);
}

void MixedUpGame::NextWord(const GameOptions& given)
{
    options = given;
    keysShown.fill(true);
    newWord(false);
}

void MixedUpGame::newWord(bool keysOfTheName)
{
    loadWord = false;
    const auto drawn = drawWord();
    if (!drawn) {
        // Nothing to solve, and one line that says so.
        lblSCRAMBLED = noWordLine();
        return;
    }
    const QString& word = drawn->word;
    // A new game shows keys for the lower-case letters of the name's prefix and tags as well.
    showKeysOf(keysOfTheName ? drawn->name : word);
    QString scrambled = ScrambleWord(word);
    if (canBeMixedUp(word)) {
        for (int tries = 1; scrambled == word && tries < kScrambleTries; ++tries)
            scrambled = ScrambleWord(word);
        if (scrambled == word) {
            const qsizetype other = std::distance(word.begin(),
                std::find_if(word.begin(), word.end(), [&](QChar c) { return c != word.at(0); }));
            std::swap(scrambled[0], scrambled[other]);
        }
    }
    // A word of one repeated character is accepted as it is: no arrangement changes it.
    lblSCRAMBLED = scrambled;
    lblSCRAMBLED_Tag = word;
}

void MixedUpGame::showKeysOf(const QString& text)
{
    for (int i = 0; i < kKeys; ++i)
        keysShown[std::size_t(i)] = text.contains(QChar(u'a' + i), Qt::CaseSensitive);
}

QString MixedUpGame::ScrambleWord(const QString& word)
{
    if (options.random)
        options.random->Randomize();
    const qsizetype n = word.size();
    QString arranged(n, QChar());
    std::vector<qsizetype> empty;
    for (qsizetype k = 0; k < n; ++k)
        empty.push_back(k);
    for (const QChar c : word) {
        const int pick = options.random ? DrawIndex(*options.random, int(empty.size())) : 0;
        arranged[empty[std::size_t(pick)]] = c;
        empty.erase(empty.begin() + pick);
    }
    return arranged;
}

void MixedUpGame::pneCHARS_Click(int index, const QString& caption)
{
    if (index < 0 || index >= kKeys)
        return;
    host.Play(MixedUpHost::Effect::ClickButton);
    host.TypeLetter(caption.right(1));
}

void MixedUpGame::showRun()
{
    // One step is the nearest whole tenth of the box, halves to the even neighbour.
    const double step = std::nearbyint(double(scaleHeight) / 10.0);
    coverTop = -(double(lngSCORE) * step);
}

void MixedUpGame::Check(const QString& typed)
{
    if (!playing)
        return;
    const QString word = lblSCRAMBLED_Tag;
    if (typed != word) {
        coverTop = 0;
        lngSCORE = 0;
        host.Play(MixedUpHost::Effect::Lose);
        if (!host.ShowWord(
                QStringLiteral("Sorry"), QStringLiteral(", the word is ") + word + u'.', word))
            return;
        // What was typed stays in the text box.
        host.StartNewGame();
        lngSCORE = 0;
        return;
    }

    ++lngSCORE;
    showRun();
    const QString recording = wordfiles::WordSoundPath(options.subject, word);
    const QString head = QStringLiteral("Well done!");
    const QString text = QStringLiteral(" The word is ") + word + u'.';
    host.Play(MixedUpHost::Effect::Correct);
    host.PlayLetters(strCURRENTWORD);
    if (lngSCORE < kRun) {
        host.PlayRecording(recording);
        if (!host.ShowWord(head, text, word))
            return;
        host.ClearTyped();
    } else {
        // The tenth word: its recording after its message, then the run's congratulations.
        if (!host.ShowWord(head, text, word))
            return;
        host.PlayRecording(recording);
        showRun();
        host.Play(MixedUpHost::Effect::Win);
        if (!host.ShowCongratulations(QStringLiteral("Congratulations!"),
                QStringLiteral(" You have won 10 points."), QString()))
            return;
        host.AddPoints(kPoints);
        coverTop = 0;
        lngSCORE = 0;
        host.ClearTyped();
    }
    host.NextWord();
}

void MixedUpGame::cmdPICBTN_Click()
{
    if (!playing)
        return;
    // A copy: the rules may be gone when a letter's pause returns false.
    const QString word = lblSCRAMBLED_Tag;
    MixedUpHost& spelling = host;
    for (const QChar c : word)
        if (!spelling.SpellLetter(QString(c)))
            return;
}

void MixedUpGame::cmdPASS_Click(const GameOptions& given)
{
    host.Play(MixedUpHost::Effect::ClickButton);
    StartNewGame(given);
    // The run starts again, and its label says so.
    lngSCORE = 0;
}

void MixedUpGame::picMAIN_Click()
{
    if (playing)
        host.PlayRecording(wordfiles::WordSoundPath(options.subject, lblSCRAMBLED_Tag));
}

} // namespace games
