#pragma once
// The word pictures of the game page on show: decoded side by side on worker threads when the
// page reads many at once, and kept while the page lives.
//
// A page reads its subject's pictures at one size: the deck games 26 in listing order as they
// open, the memory game six at random for each draw (twice as it opens), the others one a turn.
// Decoded one after another on the window's thread, the deck alone held up a page's first frame by
// 20 ms and more. So when a page reads a third picture before the event loop has turned, it is
// reading a batch: the first kAhead pictures of the folder's listing start decoding at that size
// on worker threads, and every read of one of them takes it from there: decoded; or, when no worker
// has started it, decoded at once on the window's thread; or, when a worker is on it, decoded by
// that worker, waited for a moment only (on a busy machine a worker may not get a core for a
// while, and the window's thread then decodes it itself). Up to kAhead pictures read or
// decoding are kept until the page goes (Forget), so a picture read again (the next draw, a card
// of the deck) costs nothing; a picture beyond them is decoded when it is read, and not kept.
//
// For the window's thread only; pictures are read as shell/WordPicture.h reads them.
#include <QPixmap>
#include <QSize>
#include <QString>

namespace games::wordpictures {

// Enough for the deck's 26 with a few pictures of the other language variant among them.
inline constexpr int kAhead = 32;

// The picture at path, at about the size shown; a null picture when it cannot be read.
QPixmap Read(const QString& path, QSize shown);

// Drops every picture kept; those no worker has started are never decoded.
void Forget();

} // namespace games::wordpictures
