/*
 * Keeps one shared State per picture, so every copy sees the same arrival. pending makes a picture
 * that has not arrived and an arrive callback that holds it only weakly. arrive stores the pixmap
 * once, drops the source and the wanted action, and tells the listeners whose context still
 * exists. whenArrived adds listeners and fires wanted only the first time. PictureView numbers
 * each picture it is asked for, so an arrival for an earlier one is never drawn.
 */
#include "games/LazyPicture.h"

namespace games {

// A State starts as arrived, so a ready picture needs only its pixmap.
LazyPicture::LazyPicture(const QPixmap& ready)
    : state(std::make_shared<State>())
{
    state->picture = ready;
}

LazyPicture::Pending LazyPicture::pending(
    std::shared_ptr<void> source, std::function<void()> wanted)
{
    LazyPicture picture;
    picture.state = std::make_shared<State>();
    picture.state->arrived = false;
    picture.state->source = std::move(source);
    picture.state->wanted = std::move(wanted);
    // Held by whatever decodes it, which must not keep it alive.
    const std::weak_ptr<State> weak = picture.state;
    return { picture, [weak](const QPixmap& decoded) { arrive(weak, decoded); } };
}

void LazyPicture::arrive(const std::weak_ptr<State>& weak, const QPixmap& picture)
{
    // Nothing happens if every copy is gone or the picture has already arrived, so a second decode
    // result never replaces the first.
    const std::shared_ptr<State> state = weak.lock();
    if (!state || state->arrived)
        return;
    state->picture = picture;
    state->arrived = true;
    state->source.reset();
    state->wanted = nullptr;
    // The listeners are taken out before any of them runs, so each one runs at most once.
    for (const Listener& l : std::exchange(state->listeners, {}))
        if (l.context)
            l.show(picture);
}

const QPixmap& LazyPicture::pixmap() const
{
    // A default picture has no state and returns this shared null pixmap.
    static const QPixmap none;
    return state ? state->picture : none;
}

bool LazyPicture::arrived() const { return !state || state->arrived; }

void LazyPicture::whenArrived(QObject* context, std::function<void(const QPixmap&)> show) const
{
    if (arrived()) {
        show(pixmap());
        return;
    }
    state->listeners.push_back({ context, std::move(show) });
    // Taken out first: whatever it does, it runs once.
    if (const std::function<void()> wanted = std::exchange(state->wanted, nullptr))
        wanted();
}

PictureView::PictureView(QObject* context, std::function<void(const QPixmap&)> draw)
    : context(context)
    , draw(std::move(draw))
{
}

void PictureView::show(const LazyPicture& wanted)
{
    // Asking again for the same handle draws nothing new. Example: wanting A (turn 1) and then B
    // (turn 2) before A arrives means A's arrival sees turn 2, not 1, and is skipped.
    if (drawnOnce && current.isSame(wanted))
        return;
    drawnOnce = true;
    current = wanted;
    const quint64 now = ++turn;
    // The picture wanted before goes at once, whether this one is at hand or not.
    if (!wanted.arrived())
        draw(QPixmap());
    wanted.whenArrived(context, [this, now](const QPixmap& picture) {
        if (turn == now)
            draw(picture);
    });
}

} // namespace games
