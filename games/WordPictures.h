#pragma once
// The word pictures of the game page on show: decoded at the size the page shows them, on worker
// threads where the page need not wait for them, and kept while the page lives.
//
// A page reads its subject's pictures at one size: the deck games the 26 of their deck, each shown
// as a thumbnail and big when it is judged or stepped to; the memory game six at random for each
// draw (twice as it opens), whose faces show only as cards are turned; the others one a turn.
// Decoded one after another on the window's thread, the deck alone held up a page's first frame by
// 20 ms and more. So a page reads at once (Read) only what its first frame shows, and asks for the
// rest (Later, Stretched): once the event loop has sent what was posted as the page opened (its
// activation and its first frame), workers decode what was asked, in the order asked. Reading a
// picture before a worker has it takes it from there: decoded; or, when no worker has started
// it, decoded at once on the window's thread; or, when a worker is on it, decoded by that worker,
// waited for a moment only (on a busy machine a worker may not get a core for a while, and the
// window's thread then decodes it itself). A picture asked for that nothing holds any more when
// the workers start is never decoded.
//
// Up to kKept pictures read are kept until the page goes (Forget), so a picture read again (the
// next draw, a card of the deck) costs nothing; those asked for live as long as what holds them.
//
// For the window's thread only; pictures are read as shell/WordPicture.h reads them.
#include "games/LazyPicture.h"

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

namespace games::wordpictures {

// Enough for the deck's 26 with a few pictures of the other language variant among them.
inline constexpr int kKept = 32;

// The picture at path, at about the size shown; a null picture when it cannot be read.
QPixmap Read(const QString& path, QSize shown);

// The same picture, for a page that shows it later: a worker decodes it after the page's first
// frame, and looking at it before takes it as Read does.
LazyPicture Later(const QString& path, QSize shown);

// The same picture, for a page that reads it in a moment, once it has built what comes before
// (the word picture of a letter game's first frame): a worker starts decoding it now, and it is
// kept as Read keeps it.
void Ahead(const QString& path, QSize shown);

// The picture at path, decoded at about the size shown and drawn stretched over a rectangle of
// the size drawn as forms::Image draws its picture, for context (a thumbnail that shows it at
// that size): show receives it on the window's thread, at once when the picture is at hand,
// otherwise as soon as a worker has it (after the page's first frame), never once context has
// gone. A picture that cannot be read gives a null one. The decoding is shared with Read and
// Later of the same picture.
void Stretched(const QString& path, QSize shown, QSize drawn, QObject* context,
    std::function<void(const QPixmap&)> show);

// Drops every picture kept and every request: those no worker has started are never decoded, and
// nothing asked for before is shown any more. Pictures that the page's rules still hold are read
// on the window's thread when looked at.
void Forget();

} // namespace games::wordpictures
