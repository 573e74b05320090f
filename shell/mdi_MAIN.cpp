/*
 * Builds the program's frame and acts as its page host: pages are reparented into a client widget
 * above the bottom strip, and a stack of shown pages decides which one is active. Each show, hide
 * or unload schedules one queued activation pass, which runs the top page's activation only when
 * that page has changed. The frame's flags, resize handler and state-change handler hold its size
 * fixed, and the strip's image areas move between the home menu, the game menu, the about box and
 * settings.
 */
#include "shell/mdi_MAIN.h"

#include "platform/forms/Units.h"
#include "shell/App.h"
#include "shell/Artwork.h"
#include "shell/Windows.h"
#include "shell/clsm_REG.h"
#include "shell/fcn_AUDIO.h"
#include "shell/mod_ITEMS.h"
#include "shell/mod_MAIN.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMetaObject>

using forms::place;
using namespace mod_MAIN;

mdi_MAIN::mdi_MAIN()
    : forms::Form(nullptr)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidthPx, kClientHeightPx);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The client area is the window height less the strip, converted from twips; the strip fills
    // the rest along the bottom edge.
    const int stripPx = forms::px(kStripHeight);
    client = new QWidget(this);
    client->setGeometry(0, 0, kClientWidthPx, kClientHeightPx - stripPx);

    picSECTIONS = new forms::PictureBox(this);
    picSECTIONS->setGeometry(0, kClientHeightPx - stripPx, kClientWidthPx, stripPx);
    picSECTIONS->setBackColor(forms::RGB(0x3C, 0xA0, 0x3C));
    picSECTIONS->setPicture(shell::Artwork(QStringLiteral("strip")));

    auto area = [this](int l, int t, int w, int h, const char* tip) {
        auto* a = new forms::Image(picSECTIONS);
        place(a, l, t, w, h);
        a->setToolTip(QString::fromLatin1(tip));
        a->setCursor(Qt::PointingHandCursor);
        connect(a, &forms::Image::MouseMove, this, [] { ShowPointerHand(); });
        return a;
    };
    btnFACEBOOK = area(1890, 0, 1275, 1275, "Facebook");
    btnHOME = area(10530, 0, 1185, 1275, "Choose a Subject");
    btnMENU = area(11700, 0, 1185, 1275, "Choose a Game");
    btnABOUT = area(12870, 0, 1185, 1275, "About Us");
    btnSETTINGS = area(14040, 0, 1365, 1275, "Settings");

    auto scoreLabel = [this](int l, int t, int w, int h, const char* caption) {
        auto* label = new forms::Label(picSECTIONS);
        place(label, l, t, w, h);
        label->setFont(forms::makeFont(QStringLiteral("Comic Sans MS"), 18, true));
        label->setForeColor(forms::RGB(255, 255, 255));
        label->setWordWrap(false);
        label->setCaption(QString::fromLatin1(caption));
        return label;
    };
    lablSCORE = scoreLabel(4140, 270, 2715, 525, "Score: 0 points");
    lablSCOREHIGH = scoreLabel(4140, 720, 4185, 525, "Highest Score: 0 points");
    lablSCOREHIGH->setToolTip(QStringLiteral("Double Click to reset"));

    connect(btnFACEBOOK, &forms::Image::Click, this, &mdi_MAIN::btnFACEBOOK_Click);
    connect(btnHOME, &forms::Image::Click, this, &mdi_MAIN::btnHOME_Click);
    connect(btnMENU, &forms::Image::Click, this, &mdi_MAIN::btnMENU_Click);
    connect(btnABOUT, &forms::Image::Click, this, &mdi_MAIN::btnABOUT_Click);
    connect(btnSETTINGS, &forms::Image::Click, this, &mdi_MAIN::btnSETTINGS_Click);
    // A double click, as the tooltip says: a stray click while playing must not lose the record.
    connect(lablSCOREHIGH, &forms::Label::DblClick, this, [] { ResetHighScore(); });

    // Registers the frame as the host through which pages are shown and hidden; Form_Unload clears
    // it again.
    forms::setPageHost(this);
}

void mdi_MAIN::Form_Load()
{
    if (cls_REG)
        cls_REG->FormLoad(*this, false);
    TITLEUPDATE();
    if (AutoUpdateDue())
        UpdateCheck(false);
    // The frame is put back to its fixed size and kept hidden while the home menu is placed in it,
    // then shown.
    applyFixedSize();
    hide();
    shell::showHomeMenu();
    setWindowTitle(App::Title());
    show();
}

void mdi_MAIN::applyFixedSize()
{
    if (isMinimized())
        return;
    if (windowState() & Qt::WindowMaximized)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    setFixedSize(kClientWidthPx, kClientHeightPx);
    if (size() != QSize(kClientWidthPx, kClientHeightPx))
        resize(kClientWidthPx, kClientHeightPx);
}

void mdi_MAIN::resizeEvent(QResizeEvent* event)
{
    forms::Form::resizeEvent(event);
    applyFixedSize();
}

void mdi_MAIN::changeEvent(QEvent* event)
{
    forms::Form::changeEvent(event);
    // Nothing may maximize the frame: a window manager that ignores the missing button, or a
    // double click on the caption, is undone at once.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QMetaObject::invokeMethod(this, &mdi_MAIN::applyFixedSize, Qt::QueuedConnection);
}

void mdi_MAIN::DisableMaxButton()
{
    if (!(windowFlags() & Qt::WindowMaximizeButtonHint))
        return;
    // Changing window flags hides a top-level Qt window, so a frame that was visible is shown
    // again; with the constructor's flags the hint is absent and this returns at once.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (visible)
        show();
}

void mdi_MAIN::TITLEUPDATE()
{
    setWindowTitle(App::Title());
    DisableMaxButton();
}

void mdi_MAIN::TITLESET()
{
    // Without a registry object strLANGUAGE keeps its value; a missing entry gives "AMERICAN".
    if (cls_REG)
        strLANGUAGE = cls_REG->RegLoad(
            HKCU, DetailsKey(), QStringLiteral("Language"), QStringLiteral("AMERICAN"));
    TITLEUPDATE();
}

void mdi_MAIN::SECTIONCLICK(const QString& TName)
{
    if (forms::Form* active = activePage())
        active->Hide();
    // While the frame is hidden the game menu is not shown; its title is set either way.
    if (isVisible())
        shell::showGameMenu();
    shell::setGameMenuTitle(TName);
}

void mdi_MAIN::btnFACEBOOK_Click()
{
    fcn_AUDIO::PlayClickButton();
    LinkOpen(QString::number(winId()), QString(), mod_ITEMS::strFACEBOOK);
}

void mdi_MAIN::btnHOME_Click()
{
    fcn_AUDIO::PlayClickButton();
    strVal(0);
    shell::unloadForm(activePage());
    shell::unloadAboutBox();
    shell::unloadGameMenu();
    shell::showHomeMenu();
}

void mdi_MAIN::btnMENU_Click()
{
    fcn_AUDIO::PlayClickButton();
    strVal(0);
    shell::unloadForm(activePage());
    shell::unloadAboutBox();
    shell::showGameMenu();
    shell::setGameMenuTitle(strSUBJECT);
}

void mdi_MAIN::btnABOUT_Click()
{
    fcn_AUDIO::PlayClickButton();
    shell::showAboutBox();
}

void mdi_MAIN::btnSETTINGS_Click()
{
    fcn_AUDIO::PlayClickButton();
    shell::showSettings();
}

void mdi_MAIN::closeEvent(QCloseEvent* event)
{
    // The close is never cancelled.
    event->accept();
    // The closing flag makes the teardown run once even if the close reaches the frame again; the
    // other windows are unloaded before the frame's own state is saved and the frame is unloaded.
    if (!closing) {
        closing = true;
        shell::unloadAllWindows();
        if (cls_REG)
            cls_REG->FormSave(*this, false);
        forms::unload<mdi_MAIN>();
    }
}

void mdi_MAIN::Form_Unload() { forms::setPageHost(nullptr); }

// ---- pages ----
void mdi_MAIN::showPage(forms::Form* page)
{
    if (!page)
        return;
    // QWidget::setParent resets the window flags, so the page is made a plain child again; a page
    // already in the client is left as it is.
    if (page->parentWidget() != client) {
        page->setParent(client);
        page->setWindowFlags(Qt::Widget);
    }
    page->setGeometry(client->rect());
    // Removing before appending keeps one entry per page, with the page shown last at the end.
    stack.removeAll(page);
    stack.append(page);
    page->show();
    page->raise();
    scheduleActivation();
}

void mdi_MAIN::hidePage(forms::Form* page)
{
    if (!page)
        return;
    page->hide();
    scheduleActivation();
}

void mdi_MAIN::pageUnloaded(forms::Form* page)
{
    stack.removeAll(page);
    scheduleActivation();
}

forms::Form* mdi_MAIN::activePage() const
{
    // Walks from the newest entry back, skipping destroyed, unloading and hidden pages.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (*it && !(*it)->isUnloading() && (*it)->isVisibleTo(client))
            return it->data();
    return nullptr;
}

void mdi_MAIN::scheduleActivation()
{
    // Several changes in one pass through the event loop lead to a single runActivation.
    if (activationQueued)
        return;
    activationQueued = true;
    QMetaObject::invokeMethod(this, &mdi_MAIN::runActivation, Qt::QueuedConnection);
}

void mdi_MAIN::runActivation()
{
    // Cleared first so that a page changed during runActivate schedules a new pass.
    activationQueued = false;
    stack.removeAll(nullptr);
    forms::Form* active = activePage();
    // Example: page A is active, then B is shown and hidden again before the pass runs; A is still
    // on top, so its activation does not run a second time.
    if (active == lastActivated.data())
        return;
    lastActivated = active;
    if (active)
        active->runActivate();
}
