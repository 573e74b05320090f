#pragma once
// How the game menu opens a game page. A page left from an earlier game is discarded so each game
// starts from a fresh page; setting the subject label loads the page (its load handler runs);
// then it is shown and given its picture list and its starter. The page's activation runs only
// after the click handler that opened it has returned.
//
// A game page offers: setSubjectLabel(text), LoadPictureList(), StartFromMenu() (the page's
// public starter, or nothing).
#include "platform/forms/Form.h"

#include <QString>

namespace shell {

template <class G> void openGamePage(const QString& subject)
{
    forms::unload<G>();
    forms::load<G>()->setSubjectLabel(subject);
    forms::load<G>()->Show();
    forms::load<G>()->LoadPictureList();
    forms::load<G>()->StartFromMenu();
}

} // namespace shell
