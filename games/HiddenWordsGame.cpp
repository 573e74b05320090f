/*
 * Runs one hidden word at a time on top of LetterGame's state: StartNewGame draws a word and masks
 * it, and each letter key is judged once per word. A letter that uncovers nothing counts as a
 * miss, which moves the scale's cover down and recolours the scale. A found word or a tenth miss
 * shows the word through the host and then asks the host for the next game; a false return from
 * any dialog ends the method at once. The host's stop flag is set by every click and cleared only
 * by the hint, which checks it while it runs.
 */
#include "games/HiddenWordsGame.h"

#include "shell/WordFiles.h"

namespace games {

HiddenWordsGame::HiddenWordsGame(HiddenWordsHost& host, forms::FileListBox& list, int scaleHeight)
    : LetterGame(host, list, scaleHeight)
    , host(host)
{
}

QString HiddenWordsGame::scoreCaption() const
{
    // The score counts down from 10: three misses show "7/10".
    return QString::number(kMaxMisses - lngMISSES) + QStringLiteral("/10");
}

void HiddenWordsGame::StartNewGame(const GameOptions& given)
{
    options = given;
    // The state is reset before the draw, so a failed draw leaves no stars and no earlier letters.
    keysShown.fill(true);
    coverTop = kCoverTop;
    strMASKED.clear();
    lblWORDHIDDEN = QStringLiteral(" ");

    if (!drawWord()) {
        showNoWord();
        return;
    }
    // Every character except a space becomes a star: "ice cream" is shown as "*** *****".
    strMASKED = strANSWER;
    for (QChar& c : strMASKED)
        if (c != u' ')
            c = u'*';
    lngMISSES = 0;
    lblWORDHIDDEN = strMASKED;
    lblSOFAR.clear();
    enabled = true;
    scaleBack = kScaleColors[0];
}

void HiddenWordsGame::showNoWord()
{
    // Nothing to find, and one line that says so.
    lngMISSES = 0;
    lblWORDHIDDEN = noWordLine();
    lblSOFAR.clear();
    scaleBack = kScaleColors[0];
}

void HiddenWordsGame::pneCHARS_Click(int index, const QString& caption)
{
    // Out-of-range indexes and keys already used this word are ignored. The letter is the last
    // character of the key's caption.
    if (index < 0 || index >= kKeys || !keysShown[std::size_t(index)])
        return;
    host.SetStop(true);
    keysShown[std::size_t(index)] = false;
    strLETTER = caption.right(1);
    CheckSelectedLetter(strLETTER);
}

void HiddenWordsGame::CheckSelectedLetter(const QString& letter)
{
    if (!playing)
        return;
    strSOFAR = lblSOFAR;
    const QString before = strMASKED;
    const QString lower = letter.toLower();
    // Matching ignores case, but a revealed place keeps the answer's own character.
    for (qsizetype i = 0; i < strANSWER.size() && i < strMASKED.size(); ++i)
        if (QString(strANSWER.at(i)).toLower() == lower)
            strMASKED[i] = strANSWER.at(i);
    lblWORDHIDDEN = strMASKED;
    lblSOFAR += u' ' + letter;
    const bool revealed = strMASKED != before;
    if (!revealed)
        ++lngMISSES;

    // The win is checked before any sound, so the letter that completes the word plays the win
    // rather than the correct sound.
    if (lblWORDHIDDEN == strANSWER) {
        wordFound();
        return;
    }
    if (revealed) {
        host.Play(HiddenWordsHost::Effect::Correct);
        host.PlayLetter(letter);
    } else {
        host.Play(HiddenWordsHost::Effect::Incorrect);
    }
    // Example: a scale of 1500 twips and 4 misses put the cover's top at 600 twips.
    coverTop = double(lngMISSES) * (double(scaleHeight) / 10.0);
    // At the tenth miss the ninth colour stays.
    if (lngMISSES >= 0 && lngMISSES < kMaxMisses)
        scaleBack = kScaleColors[std::size_t(lngMISSES)];
    if (lngMISSES == kMaxMisses) {
        host.Play(HiddenWordsHost::Effect::Lose);
        if (!host.ShowWord(QStringLiteral("Sorry"),
                QStringLiteral(", the word is ") + strCURRENTWORD + u'.', strANSWER))
            return;
        // The misses are reset before the next game starts, and only if the word's message closed
        // with the window still there.
        lngMISSES = 0;
        host.StartNextGame();
    }
}

void HiddenWordsGame::wordFound()
{
    // The points are fixed before any dialog: two misses are worth 8. They are added only after
    // both dialogs closed with the window still there.
    const long points = kMaxMisses - lngMISSES;
    host.Play(HiddenWordsHost::Effect::Win);
    host.PlayLetters(strCURRENTWORD);
    host.PlayRecording(wordfiles::WordSoundPath(options.subject, strCURRENTWORD));
    if (!host.ShowWord(QStringLiteral("Well done!"),
            QStringLiteral(" The word is ") + strCURRENTWORD + u'.', strANSWER))
        return;
    if (!host.ShowCongratulations(QStringLiteral("Congratulations!"),
            QStringLiteral(" You have won ") + QString::number(points) + QStringLiteral(" points."),
            QString()))
        return;
    host.AddPoints(points);
    host.StartNextGame();
}

void HiddenWordsGame::cmdPICBTN_Click()
{
    // The flag is cleared first so that only a click made during the hint stops it. The first
    // still-starred place speaks the word's letter at that place.
    host.SetStop(false);
    // Bounded by the word; a click that sets the stop flag ends it.
    for (qsizetype i = 0; i < strCURRENTWORD.size(); ++i) {
        if (host.Stopped())
            return;
        if (i < lblWORDHIDDEN.size() && lblWORDHIDDEN.at(i) == u'*') {
            host.PlayLetter(QString(strCURRENTWORD.at(i)));
            return;
        }
    }
}

// A new word with no miss counted and no points given.
void HiddenWordsGame::cmdPASS_Click(const GameOptions& given)
{
    host.SetStop(true);
    host.Play(HiddenWordsHost::Effect::ClickButton);
    StartNewGame(given);
}

void HiddenWordsGame::picMAIN_Click()
{
    host.SetStop(true);
    if (!strCURRENTWORD.isEmpty())
        host.PlayRecording(wordfiles::WordSoundPath(options.subject, strCURRENTWORD));
}

void HiddenWordsGame::Form_Click() { host.SetStop(true); }

} // namespace games
