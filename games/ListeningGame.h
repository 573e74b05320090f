#pragma once
// The rules of the listening game: a word of the subject is spoken and the child looks for its
// picture in the deck of thumbnails; every thumbnail clicked (or reached by Back, Next and the
// slide show) is shown big with its word and first sound, and judged. Ten right answers in a row
// win 10 points. The window draws what view() holds.
//
// A question is drawn among the files that can be answered right: those with a thumbnail whose
// word, as the question derives it (DropExtension, DropOrderPrefix, FitsLanguage,
// StripVariantTags), is not empty and is the thumbnail's own word. Drawing among these gives the
// same choice as drawing again until a word fits, and always ends. With none, no question is
// asked: the prompt says so and the thumbnails are inert. A question of another variant than the
// deck's (the settings changed it meanwhile) first fills the deck of that variant, so that the
// question follows the variant and can still be answered right.
#include "games/DeckGame.h"

#include <QPixmap>
#include <QString>
#include <vector>

namespace forms {
class FileListBox;
}

namespace games {

// The sound a word begins with, as the big letter label shows it: its first letter in upper and
// lower case ("cat" gives "C c"). A lone blank for an empty word.
QString FirstSoundCaption(const QString& word);
// The same by letter pairs: "ch", "th", "sh" or "ph" when the word holds one anywhere (tried in
// that order), otherwise its first two letters ("cheese" gives "CH ch", "octagon" "OC oc").
QString CombinedSoundCaption(const QString& word);
// Whether the words of a subject take the letter-pair rule, by the subject's name.
bool UsesCombinedSound(const QString& subject);

class ListeningHost : public virtual GameHost {
public:
    // The modal message over the big picture as it is (an empty one lets the message find the
    // word's picture by name); returns when closed, with false when the game went away meanwhile
    // (its window unloaded), and then the rules do nothing further.
    virtual bool ShowWin(const QString& head, const QString& text, const QString& word) = 0;
    // Switches the slide-show timer; switching on a running timer does not restart it.
    virtual void SetSlideShow(bool on) = 0;
};

class ListeningGame : public DeckGame {
public:
    static constexpr long kRun = 10;
    static inline const QString kPrompt = QStringLiteral("Which picture did you hear?");

    // What the window shows besides the deck.
    struct View {
        QString prompt = kPrompt; // lablMSG
        bool promptShown = true;
        bool againShown = true; // pneAGAIN
        LazyPicture picture; // picMAIN
        QString word = QStringLiteral("      "); // lblWORD
        QString firstSound = QStringLiteral("Aa"); // lblAa
    };

    // list is the window's flbPICTURES; both it and host outlive the rules.
    ListeningGame(ListeningHost& host, forms::FileListBox& list);

    // Points the list at the subject's folder and fills the deck. The options stay for the
    // questions to come; combinedSound chooses the letter-pair rule for the first sound.
    void LoadPictureList(const GameOptions& options, bool combinedSound);
    // A new question with the options of this moment (the window's activation and its button);
    // the question after a judged answer takes the variant of its moment from the host.
    void pneSELECT_Click(const GameOptions& options);
    // Judges deck position index as the answer.
    void imgLOAD_Click(int index);
    // A press on a thumbnail, before its click.
    void imgLOAD_MouseDown();
    // Back and Next by the child (the arrows and the buttons): the slide show stops, then the
    // card before or after the last judged position is judged (wrapping over the deck's cards).
    void imgPREV_Click();
    void imgNEXT_Click();
    void cmdSLIDE_Click();
    void tmrSLIDES_Timer();
    // Speaks the question's word again.
    void pneAGAIN_Click();
    // Speaks the word shown under the big picture.
    void PlayShownWord();

    const View& view() const { return shown; }
    // The run label: the run and "/10".
    QString scoreCaption() const;

    QString strANSWER;
    long lngSCORE = 0;

private:
    void newQuestion(const QString& language);
    void GoBack();
    void GoNext();
    // The deck positions whose files a question can ask.
    std::vector<int> questionSlots() const;

    ListeningHost& host;
    View shown;
    bool combined = false;
    // A judgement is under way (a message may be open): the slide show holds still.
    bool judging = false;
};

} // namespace games
