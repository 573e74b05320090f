#include "shell/Windows.h"

#include "games/frm_MEMORY.h"
#include "platform/forms/Form.h"
#include "shell/GameOpening.h"
#include "shell/frm_MENUHOME.h"
#include "shell/frm_MENUSUB.h"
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
