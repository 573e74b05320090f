#pragma once
// The word pictures of the game page on show: decoded at the size the page shows them, always on
// worker threads (shell/WordPictureWorkers.h), and kept while the page lives. The window's thread
// never decodes one nor waits for one: a picture of a subject folder may take seconds to decode
// however small its file, and the page must answer clicks meanwhile. A page holds each picture
// as a LazyPicture and draws it when it arrives.
//
// A page asks for its subject's pictures at one size: the deck games the 26 of their deck, each
// shown as a thumbnail and big when it is judged or stepped to; the memory game six at random for
// each draw (twice as it opens), whose faces show only as cards are turned; the others one a turn.
// Once the event loop has sent what was posted as the page opened (its activation and its first
// frame), workers decode what was asked, in the order asked; a picture the page waits for to
// show it (LazyPicture::whenArrived) goes before those it does not show yet. A picture asked for
// that nothing holds any more when the workers start is never decoded.
//
// Up to kKept pictures shown are kept until the page goes (Forget), so a picture asked for again
// (the next draw, a card of the deck) arrives at once; the others live as long as what holds them.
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

// The picture at path, decoded at about the size shown: at hand when it is kept, otherwise it
// arrives once a worker has decoded it (a null picture when it cannot be read).
LazyPicture Later(const QString& path, QSize shown);

// The picture at path, decoded at about the size shown and drawn stretched over a rectangle of
// the size drawn as forms::Image draws its picture, for context (a thumbnail that shows it at
// that size): show receives it on the window's thread, at once when the picture is at hand,
// otherwise as soon as a worker has it (after the page's first frame), never once context has
// gone. A picture that cannot be read gives a null one. The decoding is shared with Later of the
// same picture.
void Stretched(const QString& path, QSize shown, QSize drawn, QObject* context,
    std::function<void(const QPixmap&)> show);

// Drops every picture kept and every request: those no worker has started are never decoded, and
// nothing asked for before arrives any more.
void Forget();

} // namespace games::wordpictures
