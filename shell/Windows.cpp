/*
 * Thin entry points over the forms layer and the shared modules. They show and unload the menus
 * and dialogs through forms::load, unload and showModal, and pass a game page's requests on to
 * mod_MAIN and the main window. Functions that touch the main window look it up with forms::loaded
 * and do nothing when that gives null, so they never bring it up themselves. unloadAllWindows
 * gathers the shell's own windows and every registered game page, then unloads them in one fixed
 * name order.
 */
#include "shell/Windows.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"
#include "shell/Artwork.h"
#include "shell/GameOpening.h"
#include "shell/fcn_AUDIO.h"
#include "shell/frm_MENUHOME.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mdi_MAIN.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_ABOUT.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_SET.h"
#include "shell/msg_WIN.h"
#include "shell/pge_STORE.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

namespace shell {

void showHomeMenu() { forms::load<frm_MENUHOME>()->Show(); }

void showGameMenu() { forms::load<frm_MENUSUB>()->Show(); }

void setGameMenuTitle(const QString& title)
{
    forms::load<frm_MENUSUB>()->lblTITLE->setCaption(title);
}

void unloadGameMenu() { forms::unload<frm_MENUSUB>(); }

void showAboutBox() { forms::showModal<msg_ABOUT>(forms::loaded<mdi_MAIN>()); }

void unloadAboutBox() { forms::unload<msg_ABOUT>(); }

void showSettings() { forms::showModal<msg_SET>(forms::loaded<mdi_MAIN>()); }

// Only the left edge goes through forms::px; the width of 140 and height of 99 are used as given.
forms::Image* createWebImage(QWidget* page)
{
    auto* web = new forms::Image(page);
    web->setGeometry(forms::px(12960), 0, 140, 99);
    web->setPicture(Artwork(QStringLiteral("web")));
    web->setToolTip(QStringLiteral("Visit Tavimar on the web"));
    web->setCursor(Qt::PointingHandCursor);
    // MouseMove is tied to the image itself and Click to the page, so each connection ends when
    // its object is destroyed.
    QObject::connect(web, &forms::Image::MouseMove, web, [] { mod_MAIN::ShowPointerHand(); });
    // The click sound plays before the link opens. LinkOpen receives the page's window id as
    // decimal text, an empty second argument and mod_ITEMS::strWEBSITE; winId gives the page a
    // native window if it has none.
    QObject::connect(web, &forms::Image::Click, page, [page] {
        fcn_AUDIO::PlayClickButton();
        mod_MAIN::LinkOpen(QString::number(page->winId()), QString(), mod_ITEMS::strWEBSITE);
    });
    return web;
}

void unloadForm(forms::Form* form)
{
    // An unloading window no longer counts as loaded, so a later reference loads it afresh.
    if (form && !form->isUnloading())
        form->runUnload();
}

void unloadAllWindows()
{
    // Position in this list is the rank, and a lower index is unloaded first: frm_MEMORY (3) goes
    // before frm_MENUHOME (4), and pge_STORE (12) goes last of the listed names.
    static const QStringList order { QStringLiteral("frm_FCARDS"), QStringLiteral("frm_HIDDENW"),
        QStringLiteral("frm_LISTENING"), QStringLiteral("frm_MEMORY"),
        QStringLiteral("frm_MENUHOME"), QStringLiteral("frm_MENUSUB"),
        QStringLiteral("frm_MIXEDUP"), QStringLiteral("frm_WORDCHSE"), QStringLiteral("msg_ABOUT"),
        QStringLiteral("msg_SET"), QStringLiteral("msg_WIN"), QStringLiteral("msg_LOSE"),
        QStringLiteral("pge_STORE") };
    struct Window {
        QString name;
        std::function<void()> unload;
    };
    std::vector<Window> windows {
        { QStringLiteral("frm_MENUHOME"), &forms::unload<frm_MENUHOME> },
        { QStringLiteral("frm_MENUSUB"), &forms::unload<frm_MENUSUB> },
        { QStringLiteral("msg_ABOUT"), &forms::unload<msg_ABOUT> },
        { QStringLiteral("msg_SET"), &forms::unload<msg_SET> },
        { QStringLiteral("msg_WIN"), &forms::unload<msg_WIN> },
        { QStringLiteral("msg_LOSE"), &forms::unload<msg_LOSE> },
        { QStringLiteral("pge_STORE"), &forms::unload<pge_STORE> },
    };
    // Each registered game adds its page name and its own unload function, so pages this file does
    // not include take part in the same ordering.
    for (const GameEntry& game : registeredGames())
        windows.push_back({ game.pageName, game.unload });
    // A page whose name is not in the order (a test's stand-in) goes after the others.
    const auto rank = [](const Window& w) {
        const qsizetype at = order.indexOf(w.name);
        // indexOf gives -1 for an unknown name, and ranking it as order.size(), here 13, places it
        // after every listed name.
        return at < 0 ? order.size() : at;
    };
    // A stable sort keeps entries of equal rank, such as several unknown pages, in the order they
    // were added.
    std::stable_sort(windows.begin(), windows.end(),
        [&](const Window& a, const Window& b) { return rank(a) < rank(b); });
    for (const Window& w : windows)
        if (w.unload)
            w.unload();
}

void refreshTitle()
{
    if (mdi_MAIN* main = forms::loaded<mdi_MAIN>())
        main->TITLESET();
}

QString languageVariant() { return mod_MAIN::strLANGUAGE; }

void clearSection()
{
    if (mdi_MAIN* main = forms::loaded<mdi_MAIN>())
        main->strVal(0);
}

void increaseScore(long points) { mod_MAIN::IncreaseScore(points); }

void showWinMessage(forms::Image* pic, const QString& head, const QString& text,
    const QString& folder, const QString& word)
{
    mod_MAIN::ShowWinMessage(pic, head, text, folder, word);
}

void showLoseMessage(forms::Image* pic1, forms::Image* pic2, const QString& head,
    const QString& text, const QString& folder, const QString& word1, const QString& word2)
{
    mod_MAIN::ShowLoseMessage(pic1, pic2, head, text, folder, word1, word2);
}

void showCongratulations(
    const QString& head, const QString& text, const QString& folder, const QString& word)
{
    pge_STORE* store = forms::load<pge_STORE>();
    // forms::load may bring the store page up for this; when it gives null, a null picture is
    // passed on.
    mod_MAIN::ShowWinMessage(store ? store->imgCONGRATS : nullptr, head, text, folder, word);
}

void setCurrentWord(const QString& word) { mod_MAIN::strCURRENTWORD = word; }

void setStopFlag(bool stop) { mod_MAIN::bSTOP = stop; }

bool stopFlag() { return mod_MAIN::bSTOP; }

} // namespace shell
