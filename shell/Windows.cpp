#include "shell/Windows.h"

#include "games/frm_MEMORY.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Units.h"
#include "shell/GameOpening.h"
#include "shell/fcn_AUDIO.h"
#include "shell/frm_MENUHOME.h"
#include "shell/frm_MENUSUB.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"
#include "shell/msg_LOSE.h"
#include "shell/msg_WIN.h"
#include "shell/pge_STORE.h"

namespace shell {

void showHomeMenu() { forms::load<frm_MENUHOME>()->Show(); }

void showGameMenu() { forms::load<frm_MENUSUB>()->Show(); }

void setGameMenuTitle(const QString& title)
{
    forms::load<frm_MENUSUB>()->lblTITLE->setCaption(title);
}

void unloadGameMenu() { forms::unload<frm_MENUSUB>(); }

void showAboutBox() { }

void unloadAboutBox() { }

void showSettings() { }

namespace {
    GameOpener& testOpener()
    {
        static GameOpener opener = nullptr;
        return opener;
    }
}

void setGameOpenerForTests(GameOpener opener) { testOpener() = opener; }

void openGame(int index, const QString& subject)
{
    if (GameOpener o = testOpener())
        return o(index, subject);
    // The games join here as they are built.
    switch (index) {
    case 2:
        openGamePage<frm_MEMORY>(subject);
        break;
    default:
        break;
    }
}

forms::Image* createWebImage(QWidget* page)
{
    auto* web = new forms::Image(page);
    web->setGeometry(forms::px(12960), 0, 140, 99);
    web->setPicture(QPixmap(QStringLiteral(":/art/web.png")));
    web->setToolTip(QStringLiteral("Visit Tavimar on the web"));
    web->setCursor(Qt::PointingHandCursor);
    QObject::connect(web, &forms::Image::MouseMove, web, [] { mod_MAIN::ShowPointerHand(); });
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
    forms::unload<frm_MEMORY>();
    forms::unload<frm_MENUHOME>();
    forms::unload<frm_MENUSUB>();
    forms::unload<msg_WIN>();
    forms::unload<msg_LOSE>();
    forms::unload<pge_STORE>();
}

} // namespace shell
