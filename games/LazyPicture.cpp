#include "games/LazyPicture.h"

namespace games {

LazyPicture::LazyPicture(const QPixmap& ready)
    : state(std::make_shared<State>(State { {}, ready }))
{
}

LazyPicture::LazyPicture(std::function<QPixmap()> read)
    : state(std::make_shared<State>(State { std::move(read), {} }))
{
}

const QPixmap& LazyPicture::pixmap() const
{
    static const QPixmap none;
    if (!state)
        return none;
    if (state->read) {
        // Taken out first: whatever the reading does, it runs once.
        const std::function<QPixmap()> read = std::move(state->read);
        state->read = nullptr;
        state->picture = read();
    }
    return state->picture;
}

} // namespace games
