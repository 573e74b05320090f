/*
 * Places the deck's images, the big picture and the arrows at fixed twip positions, and fills and
 * shows the deck's slots. Fill reuses pictures already decoded, matched by listed file name, and
 * counts every qualifying picture, not just the 26 filled ones. ShowDeck binds each image to a
 * file path, so a thumbnail that finishes decoding late lands only on an image still waiting for
 * that same file.
 */
#include "games/ThumbnailDeck.h"
#include "games/WordPictures.h"
#include "games/WordSteps.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Units.h"
#include "shell/WordFiles.h"

#include <QHash>
#include <QPainter>
#include <QVariant>

namespace games {

namespace {
    // The column and row steps are both 60 twips wider than a thumbnail, which leaves a 60-twip
    // gap between neighbours (1245 - 1185, 1065 - 1005).
    constexpr int kThumbWidth = 1185, kThumbHeight = 1005;
    // Column lefts of the left and the right block, and the row tops (twips).
    constexpr std::array<int, 3> kLeftBlock { 210, 1455, 2700 };
    constexpr std::array<int, 3> kRightBlock { 11475, 12720, 13965 };
    constexpr std::array<int, 5> kRows { 1560, 2625, 3690, 4755, 5820 };
    // The big picture between the blocks, whose size the deck's pictures are decoded at, and the
    // arrows either side of it.
    constexpr int kBigLeft = 5430, kBigTop = 2250, kBigWidth = 4515, kBigHeight = 3435;
    constexpr int kBackLeft = 4155, kNextLeft = 10140, kArrowTop = 3435, kArrowSize = 1050;

    struct Spot {
        int left, top;
    };

    // Slot by slot: rows of 3 + 3 slots, then rows of 2 + 2 in the outer columns, which leaves
    // room under the big picture.
    std::array<Spot, ThumbnailDeck::kSlots> spots()
    {
        // Columns used in each block, by row.
        constexpr std::array<int, 3> kAll { 0, 1, 2 };
        constexpr std::array<int, 2> kOuterLeft { 0, 1 }, kOuterRight { 1, 2 };
        std::array<Spot, ThumbnailDeck::kSlots> all {};
        // k runs on across rows, so slots are numbered row by row. Rows 0-2 add 6 each and rows
        // 3-4 add 4 each, making 26. For example, slot 3 is (11475, 1560), and in row 3 the right
        // block uses columns 1 and 2 (12720, 13965).
        std::size_t k = 0;
        for (std::size_t row = 0; row < kRows.size(); ++row) {
            const auto add = [&](const auto& columns, const std::array<int, 3>& block) {
                for (int column : columns)
                    all[k++] = { block[std::size_t(column)], kRows[row] };
            };
            if (row < 3) {
                add(kAll, kLeftBlock);
                add(kAll, kRightBlock);
            } else {
                add(kOuterLeft, kLeftBlock);
                add(kOuterRight, kRightBlock);
            }
        }
        return all;
    }
}

QString ThumbnailDeck::SlotWord(const QString& name)
{
    const auto cut = CutAtFirstDot(name);
    return cut ? DropOrderPrefix(StripVariantTags(*cut)) : QString();
}

void ThumbnailDeck::Fill(
    const forms::FileListBox& list, const QString& language, const PictureLoader& load)
{
    // The old slots' pictures are saved by file name before the deck is cleared, so a name listed
    // again needs no new load.
    QHash<QString, LazyPicture> decoded;
    for (const Slot& s : filled)
        decoded.insert(s.file, s.picture);
    filled.clear();
    cards = 0;
    filledFor = language;
    filledFrom = list.Path();
    for (const QString& name : list.Files()) {
        if (!wordfiles::FitsLanguage(name, language))
            continue;
        const QString word = SlotWord(name);
        if (word.isEmpty())
            continue;
        // Post-increment: cards still counts names past the 26th, but they get no slot. With 30
        // qualifying names, 26 are filled and cards is 30.
        if (cards++ >= kSlots)
            continue;
        const auto known = decoded.constFind(name);
        filled.push_back(
            { name, word, known != decoded.cend() ? *known : load(list.Path() + u'/' + name) });
    }
}

const ThumbnailDeck::Slot* ThumbnailDeck::slot(int index) const
{
    if (index < 0 || index >= int(filled.size()))
        return nullptr;
    return &filled[std::size_t(index)];
}

int ThumbnailDeck::Back(int index, int count)
{
    // With count 5: Back(0) is 4, Back(3) is 2, and Back(7) is 4. With count 0 it gives -1, for
    // which slot() returns null.
    return index < 1 || index > count ? count - 1 : index - 1;
}

int ThumbnailDeck::Next(int index, int count) { return index < count - 1 ? index + 1 : 0; }

Thumbnails CreateThumbnails(QWidget* page)
{
    Thumbnails images {};
    const auto places = spots();
    for (int k = 0; k < ThumbnailDeck::kSlots; ++k) {
        auto* image = new forms::Image(page, k);
        forms::place(image, places[std::size_t(k)].left, places[std::size_t(k)].top, kThumbWidth,
            kThumbHeight);
        image->hide();
        images[std::size_t(k)] = image;
    }
    return images;
}

void ShowDeck(const ThumbnailDeck& deck, const Thumbnails& images)
{
    // The file each image shows or waits for.
    static const char* const kFile = "deckFile";
    for (int k = 0; k < ThumbnailDeck::kSlots; ++k) {
        forms::Image* image = images[std::size_t(k)];
        const ThumbnailDeck::Slot* slot = deck.slot(k);
        const QString path = slot ? deck.folder() + u'/' + slot->file : QString();
        // An unfilled image that was never bound reads an empty path, matches, and is only hidden.
        if (image->property(kFile).toString() != path) {
            image->setProperty(kFile, path);
            // Cleared first so the previous file's picture does not stay up while the new one
            // decodes.
            image->setPicture(QPixmap());
            if (slot)
                wordpictures::Stretched(path, DeckPictureSize(), image->size(), image,
                    [image, path](const QPixmap& thumbnail) {
                        // The image may have been rebound to another file before this decode
                        // finished; a stale thumbnail is dropped.
                        if (image->property(kFile).toString() == path)
                            image->setPicture(thumbnail);
                    });
        }
        image->Tag = slot ? slot->word : QString();
        image->setVisible(slot != nullptr);
    }
}

QSize DeckPictureSize() { return QSize(forms::px(kBigWidth), forms::px(kBigHeight)); }

forms::PictureBox* CreateBigPicture(QWidget* page)
{
    auto* box = new forms::PictureBox(page);
    forms::place(box, kBigLeft, kBigTop, kBigWidth, kBigHeight);
    box->setBackColor(0x00FFFFFF);
    return box;
}

void ShowBigPicture(forms::PictureBox* box, const QPixmap& picture)
{
    // The picture box draws its picture at its own size from the top left: the picture is laid
    // out on a clear sheet of the box's size.
    if (picture.isNull()) {
        box->setPicture(QPixmap());
        return;
    }
    QPixmap sheet(box->size());
    sheet.fill(Qt::transparent);
    // Only scales down. For example, 800×600 on a 400×300 sheet becomes 400×300 at (0,0), while
    // 200×100 stays that size at (100,100).
    const QSize size = picture.width() > sheet.width() || picture.height() > sheet.height()
        ? picture.size().scaled(sheet.size(), Qt::KeepAspectRatio)
        : picture.size();
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(
        QRect(
            QPoint((sheet.width() - size.width()) / 2, (sheet.height() - size.height()) / 2), size),
        picture);
    painter.end();
    box->setPicture(sheet);
}

forms::Image* CreateDeckArrow(QWidget* page, bool next)
{
    auto* arrow = new forms::Image(page);
    // The Back arrow ends at 5205, 225 twips short of the big picture's left edge at 5430. The
    // Next arrow starts 195 twips past its right edge at 9945.
    forms::place(arrow, next ? kNextLeft : kBackLeft, kArrowTop, kArrowSize, kArrowSize);
    return arrow;
}

} // namespace games
