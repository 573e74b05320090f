#include "games/MemoryGame.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

#include <QSet>
#include <climits>
#include <vector>

namespace games {

namespace {
    // The memory game's own reseeding pattern: a reseed, then per draw a reseed and a draw, and
    // optionally a final reseed. The last draw counts.
    int reseededDraw(basic::RandomSource& random, int count, int draws, bool trailingReseed)
    {
        int n = 0;
        random.Randomize();
        for (int i = 0; i < draws; ++i) {
            random.Randomize();
            n = DrawIndex(random, count);
        }
        if (trailingReseed)
            random.Randomize();
        return n;
    }
}

MemoryGame::MemoryGame(MemoryHost& host, forms::FileListBox& list)
    : host(host)
    , flbPICTURES(list)
{
}

QString MemoryGame::scoreCaption() const
{
    return QString::number(kMaxPoints - lngATTEMPTS) + QStringLiteral("/20");
}

void MemoryGame::NewGame(const GameOptions& given)
{
    NewGameMtch(given);
    for (Card& c : cards) {
        c.pictureShown = false;
        c.backColor = kNotDealt;
        c.shown = false;
        c.enabled = true;
    }
    lngDEALCARD = 0;
    host.SetTimer(MemoryHost::Timer::CardSelect, true);
}

void MemoryGame::cmdPASS_Click(const GameOptions& given)
{
    host.Play(MemoryHost::Effect::ClickButton);
    NewGame(given);
}

void MemoryGame::NewGameMtch(const GameOptions& given)
{
    options = given;
    LoadPictureList(flbPICTURES, options.subject);
    lngATTEMPTS = 0;
    if (flbPICTURES.ListCount() < 7)
        return;
    for (Card& c : cards) {
        c.pictureShown = false;
        c.enabled = true;
    }
    lstLIST.clear();
    lngCARDSOPEN = 0;
    lngPAIRS = 0;
    drawWords();
}

void MemoryGame::drawWords()
{
    // The word of every listed file that can be used: it fits the language variant and is not
    // empty. Drawing only among these (and among the words not used yet) gives the same choice
    // as drawing again until one fits, but always ends.
    const int count = flbPICTURES.ListCount();
    std::vector<QString> words(static_cast<std::size_t>(count));
    QSet<QString> distinct;
    for (int i = 0; i < count; ++i) {
        const auto tag = DropExtension(flbPICTURES.List(i));
        if (!tag || !wordfiles::FitsLanguage(*tag, options.language))
            continue;
        const QString word = DropOrderPrefix(StripVariantTags(*tag));
        words[std::size_t(i)] = word;
        if (!word.isEmpty())
            distinct.insert(word);
    }
    if (distinct.size() < kPairs) {
        // Too few words for a game: the cards carry none, so no try is ever judged.
        for (Card& c : cards) {
            c.word.clear();
            c.picture = LazyPicture();
        }
        return;
    }

    for (int c = 0; c < kPairs; ++c) {
        std::vector<int> candidates;
        for (int i = 0; i < count; ++i) {
            const QString& w = words[std::size_t(i)];
            if (!w.isEmpty() && !lstLIST.contains(w))
                candidates.push_back(i);
        }
        // The first card draws twice, the others three times; the last draw counts.
        const int n = reseededDraw(
            *options.random, int(candidates.size()), lstLIST.isEmpty() ? 2 : 3, true);
        const int file = candidates[std::size_t(n)];
        Card& card = cards[std::size_t(c)];
        // A picture that cannot be read leaves the card without one, never with an older word's.
        card.picture = host.PictureOf(flbPICTURES.Path() + u'/' + flbPICTURES.List(file));
        card.word = words[std::size_t(file)];
        lstLIST.append(card.word);
        card.enabled = true;
    }

    lstLIST.clear();
    for (int c = kPairs; c < kCards; ++c) {
        std::vector<int> candidates;
        for (int r = 0; r < kPairs; ++r)
            if (!lstLIST.contains(cards[std::size_t(r)].word))
                candidates.push_back(r);
        const int n = reseededDraw(*options.random, int(candidates.size()), 3, false);
        const Card& from = cards[std::size_t(candidates[std::size_t(n)])];
        Card& to = cards[std::size_t(c)];
        to.picture = from.picture;
        to.word = from.word;
        lstLIST.append(to.word);
    }
}

bool MemoryGame::isOpen(const Card& c) const
{
    return c.backColor != kFound && c.pictureShown && !c.enabled;
}

void MemoryGame::picCARD_Click(int index)
{
    if (index < 0 || index >= kCards)
        return;
    Card& card = cards[std::size_t(index)];
    // A turned or found card is disabled and a card not dealt is not on the table.
    if (!card.enabled || !card.shown)
        return;
    card.enabled = false;
    ++lngCARDSOPEN;
    if (lngCARDSOPEN == 1 || lngCARDSOPEN == 2) {
        card.pictureShown = true;
        host.Play(MemoryHost::Effect::Click);
        if (lngCARDSOPEN == 2)
            judgePair();
        return;
    }
    // A third card while a try was not judged: every card face down again, but found pairs stay
    // found, since they are already counted.
    lngCARDSOPEN = 0;
    for (Card& c : cards) {
        if (c.backColor == kFound)
            continue;
        c.pictureShown = false;
        c.backColor = kFaceDown;
        c.shown = true;
        c.enabled = true;
    }
}

void MemoryGame::judgePair()
{
    int first = -1;
    QString firstWord;
    for (int i = 0; i < kCards; ++i) {
        Card& card = cards[std::size_t(i)];
        if (!isOpen(card))
            continue;
        if (firstWord.isEmpty()) {
            first = i;
            firstWord = card.word;
            continue;
        }
        ++lngATTEMPTS;
        strSECONDWORD = card.word;
        const QString word = card.word;
        if (strSECONDWORD == firstWord) {
            host.Play(MemoryHost::Effect::Correct);
            host.PlayRecording(wordfiles::WordSoundPath(options.subject, strSECONDWORD));
            if (!host.ShowWin(i, QStringLiteral("Well done!"),
                    QStringLiteral(" The word is ") + strSECONDWORD + u'.', word))
                return;
            cards[std::size_t(first)].backColor = kFound;
            cards[std::size_t(i)].backColor = kFound;
            lngCARDSOPEN = 0;
            ++lngPAIRS;
            if (lngPAIRS == kPairs)
                win(word);
        } else {
            host.Play(MemoryHost::Effect::Lose);
            if (!host.ShowLose(first, i, QStringLiteral("Sorry, "),
                    firstWord + QStringLiteral(" and ") + strSECONDWORD
                        + QStringLiteral(" do not match."),
                    firstWord, word))
                return;
            lngCARDSOPEN = 0;
            for (int k : { first, i }) {
                cards[std::size_t(k)].pictureShown = false;
                cards[std::size_t(k)].enabled = true;
            }
        }
        // No further card is open after a judged pair.
        return;
    }
}

void MemoryGame::win(const QString& lastWord)
{
    const long points = kMaxPoints - lngATTEMPTS;
    host.Play(MemoryHost::Effect::Win);
    if (!host.ShowCongratulations(QStringLiteral("Congratulations"),
            QStringLiteral("! You have won ") + QString::number(points)
                + QStringLiteral(" points."),
            lastWord))
        return;
    host.AddPoints(points);
    lngATTEMPTS = 0;
    host.StartNextGame();
}

void MemoryGame::tmrCARDSELECT_Timer()
{
    host.SetTimer(MemoryHost::Timer::AnimCard, true);
    host.SetTimer(MemoryHost::Timer::CardSelect, false);
}

void MemoryGame::tmrANIMCARD_Timer()
{
    if (lngDEALCARD < kCards) {
        Card& card = cards[std::size_t(lngDEALCARD)];
        card.shown = true;
        card.backColor = kFaceDown;
    }
    if (lngDEALCARD < LONG_MAX)
        ++lngDEALCARD;
    host.SetTimer(MemoryHost::Timer::CardSelect, true);
}

} // namespace games
