#pragma once
// What the pages of the two letter games (hidden words, mixed-up letters) share.
//
// The 26 letter keys pneCHARS(0..25) of the hidden-word and mixed-up games: the control library's
// picture buttons as one control array, 1095 by 855 twips each, in two blocks left and right of
// the word picture. The alphabet runs in five rows: A B C beside D E F, G H I beside J K L,
// M N O beside P Q R, S T beside U V, W X beside Y Z. Element i is the (i+1)-th letter; its
// caption, set when the window loads, is the letter in upper and lower case ("Aa" .. "Zz").
// Every call accepts a key that could not be created (the library is missing) and then does
// nothing.
#include "platform/com/Host.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QRect>
#include <QString>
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
};

// The word picture of both pages between the two blocks of keys: the picture box picMAIN at the
// size of the data's pictures (300 by 228 pixels), framed by the blue shape shpBORDER behind it.
struct WordPicture {
    forms::PictureBox* picMAIN = nullptr;
    forms::Shape* shpBORDER = nullptr;
};
WordPicture CreateWordPicture(QWidget* page);
// A word file's picture for picMAIN: decoded at about its shown size, fitted to the box and
// centred on white (the box draws from its top left); a null picture when it cannot be read.
QPixmap LoadWordPicture(const QString& path);

// A button drawn by its own picture (the artwork of that name) over the page, which shows round its
// corners, at a place in twips, with the hand cursor and a tooltip.
forms::Image* CreatePictureButton(
    QWidget* page, const QString& picture, const QString& tip, const QRect& twips);

// A game's title label (bold "Comic Sans MS" 20.25 points, centred) at a place in twips.
forms::Label* CreateGameTitle(QWidget* page, const QString& title, const QRect& twips);

} // namespace games
