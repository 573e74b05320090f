#pragma once
// A word picture as a game's rules hold it: at hand, or still decoding on a worker
// (games/WordPictures.h), in which case it arrives on the window's thread when decoded, or never
// (the page went first). The window's thread never waits for it: a page shows what is at hand and
// draws the rest as it arrives (PictureView). Copies share one picture; the rules compare pictures
// by handle (isSame), never by what has arrived. For the window's thread only.
#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace games {

class LazyPicture {
public:
    // No picture.
    LazyPicture() = default;
    // A picture at hand.
    LazyPicture(const QPixmap& ready);

    // A picture that arrives later: arrive gives it (once, on the window's thread; a null picture
    // when it cannot be read). source is held as long as the picture is, and wanted runs the
    // first time a page waits for it (to have it decoded before others).
    struct Pending;
    static Pending pending(std::shared_ptr<void> source, std::function<void()> wanted);

    // The picture at hand now: null when there is none, when it cannot be read, or when it has
    // not arrived yet.
    const QPixmap& pixmap() const;
    bool isNull() const { return pixmap().isNull(); }
    // Whether it has arrived (a picture at hand, or none at all).
    bool arrived() const;
    // show runs with the picture once it has arrived (at once when it has), unless context has
    // gone by then.
    void whenArrived(QObject* context, std::function<void(const QPixmap&)> show) const;
    // Whether both are the same picture (copies of one), whether it has arrived or not.
    bool isSame(const LazyPicture& other) const { return state == other.state; }

private:
    struct Listener {
        QPointer<QObject> context;
        std::function<void(const QPixmap&)> show;
    };
    struct State {
        QPixmap picture;
        bool arrived = true;
        std::shared_ptr<void> source;
        std::function<void()> wanted;
        std::vector<Listener> listeners;
    };
    static void arrive(const std::weak_ptr<State>& state, const QPixmap& picture);
    std::shared_ptr<State> state;
};

struct LazyPicture::Pending {
    LazyPicture picture;
    std::function<void(const QPixmap&)> arrive;
};

// A picture box of a page showing the rules' picture of this moment: what is at hand at once,
// otherwise nothing until it arrives; once the rules want another picture, one that arrives for
// the earlier one is never drawn.
class PictureView {
public:
    // draw puts a picture (null for none) on the box; context is what the box lives in.
    PictureView(QObject* context, std::function<void(const QPixmap&)> draw);
    void show(const LazyPicture& wanted);
    const LazyPicture& wanted() const { return current; }

private:
    QObject* context;
    std::function<void(const QPixmap&)> draw;
    LazyPicture current;
    bool drawnOnce = false;
    // Counts the pictures wanted, so that an arrival knows whether it is still the one wanted.
    quint64 turn = 0;
};

} // namespace games
