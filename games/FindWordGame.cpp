#include "games/FindWordGame.h"
#include "games/RandomPick.h"
#include "games/WordSteps.h"

#include "platform/basic/Basic.h"
#include "platform/forms/Controls.h"
#include "shell/WordFiles.h"

#include <QSet>
#include <vector>

namespace games {

FindWordGame::FindWordGame(FindWordHost& host, forms::FileListBox& list)
    : host(host)
    , flbPICTURES(list)
{
}

QString FindWordGame::WordOf(const QString& fileName)
{
    const auto name = DropExtension(fileName);
    return name ? DropOrderPrefix(StripVariantTags(*name)) : QString();
}

bool FindWordGame::fits(const QString& fileName) const
{
    return wordfiles::FitsLanguage(fileName, options.language);
}

QString FindWordGame::runCaption() const
{
    return QString::number(lngSCORE) + QStringLiteral("/10");
}

void FindWordGame::setCover(double top) { shpLEVELTop = top; }

void FindWordGame::Form_Activate(const GameOptions& given)
{
    options = given;
    NextWord();
    // The unrounded tenth, unlike the whole steps of judging.
    setCover(-(double(host.ScaleHeight()) * double(lngSCORE) / 10.0));
    shpLEVELShown = true;
}

void FindWordGame::NextWord()
{
    for (Choice& c : choices)
        c.visible = false;
    lstLIST.clear();
    lngFILECOUNT = flbPICTURES.ListCount();

    // The turn's word is drawn among the files that can give it: of the language variant, with a
    // word, and not the previous turn's word. Drawing among these gives the same choice as
    // drawing again until one fits, but always ends.
    QSet<QString> words;
    std::vector<int> candidates;
    for (int i = 0; i < lngFILECOUNT; ++i) {
        const QString name = flbPICTURES.List(i);
        const QString word = WordOf(name);
        if (word.isEmpty() || !fits(name))
            continue;
        words.insert(word);
        if (word != lblSPEAK)
            candidates.push_back(i);
    }
    tooFewWords = words.size() < 2 || candidates.empty();
    if (tooFewWords) {
        // No turn: nothing to show, nothing left to reveal.
        for (Choice& c : choices)
            c.caption.clear();
        picMAIN = LazyPicture();
        lngREVEALED = kChoices;
        return;
    }

    const QString answer = flbPICTURES.List(
        candidates[std::size_t(RandomIndex(*options.random, int(candidates.size())))]);
    lstLIST.append(answer);
    // A picture that cannot be read leaves the box empty, never with the previous word's.
    picMAIN = host.PictureOf(flbPICTURES.Path() + u'/' + answer);
    lblSPEAK = WordOf(answer);

    // Four more names of the variant; fewer when the folder has no more, and the choices left
    // over stay without a caption.
    for (int k = 0; k < kChoices - 1; ++k)
        if (!addOther())
            break;

    for (int i = kChoices - 1; i >= 0; --i)
        choices[std::size_t(i)].caption.clear();
    for (Choice& c : choices) {
        if (lstLIST.isEmpty())
            break;
        const int m = RandomIndex(*options.random, int(lstLIST.size()));
        c.caption = WordOf(lstLIST[m]);
        lstLIST.removeAt(m);
    }

    lngREVEALED = 0;
    host.SetTimer(FindWordHost::Timer::Visual, true);
}

bool FindWordGame::addOther()
{
    std::vector<int> candidates;
    for (int i = 0; i < lngFILECOUNT; ++i) {
        const QString name = flbPICTURES.List(i);
        if (lstLIST.contains(name) || WordOf(name).isEmpty() || !fits(name))
            continue;
        candidates.push_back(i);
    }
    if (candidates.empty())
        return false;
    lstLIST.append(flbPICTURES.List(
        candidates[std::size_t(RandomIndex(*options.random, int(candidates.size())))]));
    return true;
}

void FindWordGame::nextTurn()
{
    options.language = host.VariantNow();
    NextWord();
}

void FindWordGame::tmrVISUAL_Timer()
{
    host.SetTimer(FindWordHost::Timer::Interval, true);
    if (lngREVEALED > kChoices - 1)
        host.SetTimer(FindWordHost::Timer::Visual, false);
}

void FindWordGame::tmrINTERVAL_Timer()
{
    // After the fifth choice this timer stays on and idles; the next turn's first choice then
    // shows at its next tick.
    if (lngREVEALED > kChoices - 1) {
        host.SetTimer(FindWordHost::Timer::Visual, false);
        return;
    }
    // A choice without a caption (the folder has too few words) stays hidden, and silent.
    Choice& shown = choices[std::size_t(lngREVEALED)];
    ++lngREVEALED;
    if (!shown.caption.isEmpty()) {
        shown.visible = true;
        host.PlayRecording(wordfiles::WordSoundPath(options.subject, QStringLiteral("1")));
    }
    host.SetTimer(FindWordHost::Timer::Interval, false);
}

void FindWordGame::picMAIN_Click()
{
    if (tooFewWords)
        return;
    host.PlayRecording(wordfiles::WordSoundPath(options.subject, lblSPEAK));
}

void FindWordGame::praise()
{
    host.Play(FindWordHost::Effect::Correct);
    host.PlayRecording(wordfiles::WordSoundPath(options.subject, lblSPEAK));
}

void FindWordGame::pneCHOOSE_Click(int index)
{
    // Only a choice on show can be clicked.
    if (index < 0 || index >= kChoices || !choices[std::size_t(index)].visible)
        return;
    const QString word = lblSPEAK;
    if (choices[std::size_t(index)].caption != word) {
        setCover(0);
        lngSCORE = 0;
        host.Play(FindWordHost::Effect::Lose);
        if (!host.ShowWin(QStringLiteral("Sorry"), QStringLiteral(", the word is ") + word, word))
            return;
        nextTurn();
        return;
    }

    ++lngSCORE;
    const int step = basic::RoundHalfEven(host.ScaleHeight() / 10.0);
    setCover(-double(lngSCORE * step));
    praise();
    if (!host.ShowWin(
            QStringLiteral("Well done!"), QStringLiteral(" The word is ") + word + u'.', word))
        return;
    if (lngSCORE < kRun) {
        nextTurn();
        return;
    }
    // The run is won; the turn stays, and a further right choice starts the next run.
    lngSCORE = 0;
    setCover(0);
    host.Play(FindWordHost::Effect::Win);
    if (!host.ShowCongratulations(QStringLiteral("Congratulations!"),
            QStringLiteral(" You have won ") + QString::number(kPoints)
                + QStringLiteral(" points."),
            QString()))
        return;
    host.AddPoints(kPoints);
    setCover(0);
    lngSCORE = 0;
}

} // namespace games
