#pragma once
// A word picture as a game's rules hold it when the window need not show it yet: the deck's
// pictures until one is shown big, a memory card's face until the card is turned. The window may
// still be decoding it (games/WordPictures.h); it is read at the latest when first looked at, and
// then kept. Copies share it. For the window's thread only.
#include <QPixmap>

#include <functional>
#include <memory>

namespace games {

class LazyPicture {
public:
    // No picture.
    LazyPicture() = default;
    // A picture at hand.
    LazyPicture(const QPixmap& ready);
    // A picture that read gives when it is first looked at.
    explicit LazyPicture(std::function<QPixmap()> read);

    // The picture, read now if it has not been yet; null when there is none.
    const QPixmap& pixmap() const;
    bool isNull() const { return pixmap().isNull(); }
    qint64 cacheKey() const { return pixmap().cacheKey(); }
    // Whether both are the same picture (copies of one), without reading it.
    bool isSame(const LazyPicture& other) const { return state == other.state; }

private:
    struct State {
        std::function<QPixmap()> read;
        QPixmap picture;
    };
    std::shared_ptr<State> state;
};

} // namespace games
