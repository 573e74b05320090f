#pragma once
// What the pages of the two letter games (hidden words, mixed-up letters) share: the page itself
// (LetterPage), its letter keys, its word picture and its buttons.
//
// The 26 letter keys pneCHARS(0..25) of the hidden-word and mixed-up games: the control library's
// picture buttons as one control array, 1095 by 855 twips each, in two blocks left and right of
// the word picture. The alphabet runs in five rows: A B C beside D E F, G H I beside J K L,
// M N O beside P Q R, S T beside U V, W X beside Y Z. Element i is the (i+1)-th letter; its
// caption, set when the window loads, is the letter in upper and lower case ("Aa" .. "Zz").
// Every call accepts a key that could not be created (the library is missing) and then does
// nothing.
#include "games/GamePage.h"
#include "games/LetterGame.h"
#include "platform/com/Host.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>

namespace games {

class LetterKeys {
public:
    static constexpr int kCount = 26;

    // "Aa" for 0 .. "Zz" for 25.
    static QString LetterCaption(int index);
    // Where element index lies on the page, in twips.
    static QRect Place(int index);

    // Creates the keys on page.
    explicit LetterKeys(QWidget* page);

    // Every key's caption "Aa" .. "Zz".
    void SetCaptions();
    com::HostedControl* operator[](int index) const { return keys.item(index); }
    QString Caption(int index) const;
    void SetVisible(int index, bool visible);
    void SetEnabled(int index, bool enabled);
    // Puts the keys over the page's other controls.
    void Raise();
    // clicked receives the element index of every key's Click.
    void OnClick(QObject* context, std::function<void(int index)> clicked);

private:
    com::ControlArray keys;
    // What each key was last set to (the keys are made enabled): setting it again changes
    // nothing and costs each key a redraw of its caption's colours.
    std::array<bool, kCount> enabled;
};

// The word picture of both pages between the two blocks of keys: the picture box picMAIN at the
// size of the data's pictures (300 by 228 pixels), framed by the blue shape shpBORDER behind it.
struct WordPicture {
    forms::PictureBox* picMAIN = nullptr;
    forms::Shape* shpBORDER = nullptr;
};
WordPicture CreateWordPicture(QWidget* page);
// A word file's picture for picMAIN: decoded at about its shown size (WordPictureSize), fitted to
// the box and centred on white (the box draws from its top left); a null picture for none.
QSize WordPictureSize();
QPixmap FitWordPicture(const QPixmap& picture);

// A button drawn by its own picture (the artwork of that name) over the page, which shows round its
// corners, at a place in twips, with the hand cursor and a tooltip.
forms::Image* CreatePictureButton(
    QWidget* page, const QString& picture, const QString& tip, const QRect& twips);

// A game's title label (bold "Comic Sans MS" 20.25 points, centred) at a place in twips.
forms::Label* CreateGameTitle(QWidget* page, const QString& title, const QRect& twips);

// The page of a letter game, which implements what both letter games ask of their window
// (LetterHost) and lays out what both show: the board behind the word, the word picture in its
// frame, the label of the word, the game's title, the button that speaks letters (the hint, or the
// spelling), the skip button and the letter keys. Each page adds its own controls and handlers.
class LetterPage : public GamePage, public virtual LetterHost {
    Q_OBJECT
public:
    // Where the parts that differ between the two pages stand, in twips.
    struct Layout {
        QRect board; // the board behind the word and what goes with it
        QRect word; // the label of the word, plain text in "Comic Sans MS"
        double wordPoints = 0;
        QString title; // the game's title and its place
        QRect titlePlace;
        QString button; // the artwork and the tooltip of the button that speaks letters
        QString buttonTip;
    };

    games::LetterKeys pneCHARS;
    forms::PictureBox* picMAIN;
    forms::Shape* shpBORDER;
    forms::Shape* shpCOLORBOARD;
    forms::Image* cmdPICBTN;
    forms::Image* cmdPASS;

protected:
    LetterPage(int gameNumber, const QString& background, const Layout& layout);

    // The page's rules, which take the clicks on the word picture, the two buttons and the letter
    // keys.
    virtual LetterGame& letterRules() = 0;

    // Shows what both letter games show of their rules' state: the picture (once the page shows,
    // as it arrives), the cover of the level bar and the keys.
    void drawLetterState();

    // The label of the word and the game's title, which each page names its own way.
    forms::Label* wordLabel;
    forms::Label* gameTitle;
    LevelBar bar;

    // LetterHost: the spelling and the message after the state is drawn, the word in play by
    // the shell.
    void PlayLetters(const QString& word) override;
    bool ShowWord(const QString& head, const QString& text, const QString& word) override;
    void SetCurrentWord(const QString& word) override;

private:
    // The rules' picture in picMAIN, fitted on white as it arrives.
    PictureView wordPicture;
};

} // namespace games
