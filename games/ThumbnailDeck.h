#pragma once
// The deck of thumbnails that the listening and flash-card games keep beside their big picture:
// 26 slots imgLOAD(0..25) in two blocks, filled in listing order from the subject's word pictures
// that fit the language variant, each slot with its picture and its word; and the Back and Next
// steps through it, which wrap over the variant's pictures, so they never land on a position that
// only a picture of the other variant takes in the listing.
//
// A slot's word comes from the whole file name by CutAtFirstDot, StripVariantTags and
// DropOrderPrefix, after FitsLanguage of the whole name. A name whose word comes out empty takes
// no slot: it could only show a picture that no word belongs to. Pictures after the 26th that fit
// find no slot and are not loaded.
//
// The deck's rules hold each slot's picture at the size of the big picture, which the page shows
// big as it arrives; the page shows the thumbnails as they are decoded, and a thumbnail not shown
// yet still takes its clicks, judged on its word.

#include "games/LazyPicture.h"

#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace forms {
class FileListBox;
class Image;
class PictureBox;
}

namespace games {

// What the deck games show where their question stands when the folder has no picture to play.
inline const QString kNoPicturesLine = QStringLiteral("There are no pictures to play here.");

class ThumbnailDeck {
public:
    static constexpr int kSlots = 26;

    struct Slot {
        QString file; // the listed name
        QString word;
        LazyPicture picture; // null when the file cannot be read as a picture
    };

    // The picture of a listed file by its full path.
    using PictureLoader = std::function<LazyPicture(const QString& path)>;

    // Fills the deck from list anew. A file already in the deck keeps its decoded picture, so the
    // second fill of an opening (or a fill for another variant) reads no picture again.
    void Fill(const forms::FileListBox& list, const QString& language, const PictureLoader& load);
    // The language variant of the last fill.
    const QString& language() const { return filledFor; }
    // The folder of the last fill's listing.
    const QString& folder() const { return filledFrom; }

    // The filled slot at index, or null for a number with no filled slot (below 0, unfilled,
    // or 26 and more).
    const Slot* slot(int index) const;
    int filledCount() const { return int(filled.size()); }
    // The listed pictures of the variant that give a word: the filled slots, and those after the
    // 26th that found none.
    int cardCount() const { return cards; }
    // The deck position before and after index, wrapping over the cards.
    int Before(int index) const { return Back(index, cards); }
    int After(int index) const { return Next(index, cards); }

    // The word of a listed name as a slot has it; empty when it has none.
    static QString SlotWord(const QString& name);

    // The position before and after index, wrapping over count positions: before 0 comes
    // count - 1, after count - 1 comes 0. A position past them (the deck was filled anew with
    // fewer cards) goes back to the last one and on to 0.
    static int Back(int index, int count);
    static int Next(int index, int count);

private:
    std::vector<Slot> filled; // from slot 0 up
    int cards = 0;
    QString filledFor;
    QString filledFrom;
};

// The page side of the deck: the 26 images at their fixed places in page, in two blocks of five
// rows (3 + 3, 3 + 3, 3 + 3, 2 + 2, 2 + 2 slots, numbered row by row, left block first), each
// 1185 by 1005 twips, stretching its picture, hidden until filled.
using Thumbnails = std::array<forms::Image*, ThumbnailDeck::kSlots>;
Thumbnails CreateThumbnails(QWidget* page);
// Shows the deck on the images: a filled slot shows its word in the Tag at once, and its picture
// as soon as it is decoded (games/WordPictures.h), first slot first; the others are hidden and
// hold nothing. An image that shows its slot's file already is left alone.
void ShowDeck(const ThumbnailDeck& deck, const Thumbnails& images);

// The size, in pixels, at which the deck's pictures are decoded: that of the big picture beside
// the deck, which shows them too.
QSize DeckPictureSize();

// The big picture between the two blocks (picMAIN): a white picture box of 4515 by 3435 twips.
forms::PictureBox* CreateBigPicture(QWidget* page);
// Shows picture in the big picture box, centred, and scaled down to fit when it is larger; a null
// picture leaves the box empty.
void ShowBigPicture(forms::PictureBox* box, const QPixmap& picture);
// The click area over the arrow that the background draws beside the big picture: Back (imgPREV)
// on its left, or Next (imgNEXT) on its right.
forms::Image* CreateDeckArrow(QWidget* page, bool next);

} // namespace games
