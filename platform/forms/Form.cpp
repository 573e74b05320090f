/*
 * Base for the program's windows and pages. Position and size are read and written in twips from
 * the outer frame. Show and Hide send a page to the PageHost kept process-wide by setPageHost;
 * other forms show as plain windows. Input is blocked through an application-wide event filter.
 * runUnload calls Form_Unload, unblocks and hides the form, tells the host, and defers deletion.
 */
#include "platform/forms/Form.h"

#include "platform/forms/Units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {
    PageHost*& hostSlot()
    {
        // Null until setPageHost; pages then fall back as Show and Hide describe.
        static PageHost* host = nullptr;
        return host;
    }

    // Mouse moves, hovering and painting are not listed, so they still reach a blocked form.
    bool isInputEvent(QEvent::Type t)
    {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }
}

void setPageHost(PageHost* host) { hostSlot() = host; }
PageHost* pageHost() { return hostSlot(); }

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Closing never deletes a form; runUnload's deleteLater does.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form()
{
    // A form destroyed while blocked takes its application filter with it.
    if (blocked)
        qApp->removeEventFilter(this);
}

int Form::Left() const { return twips(frameGeometry().x()); }
int Form::Top() const { return twips(frameGeometry().y()); }
int Form::Width() const { return twips(frameGeometry().width()); }
int Form::Height() const { return twips(frameGeometry().height()); }
void Form::setLeft(int t) { move(px(t), y()); }
void Form::setTop(int t) { move(x(), px(t)); }
// The frame's extra width is subtracted so the outer width becomes t. Example: a frame 8 px wider
// than the client and t worth 400 px give a 392 px client.
void Form::setWidth(int t) { resize(px(t) - (frameGeometry().width() - width()), height()); }
void Form::setHeight(int t) { resize(width(), px(t) - (frameGeometry().height() - height())); }

int Form::WindowState() const
{
    if (isMinimized())
        return vbMinimized;
    if (isMaximized())
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    if (isPage())
        return; // pages are always shown filling the host
    switch (state) {
    case vbMinimized:
        showMinimized();
        break;
    case vbMaximized:
        showMaximized();
        break;
    default:
        showNormal();
    }
}

void Form::Show()
{
    if (isPage()) {
        if (PageHost* h = pageHost())
            h->showPage(this);
        return;
    }
    show();
    raise();
    activateWindow();
}

void Form::Hide()
{
    // A page without a host is hidden as a plain widget, whereas Show does nothing for it.
    if (isPage()) {
        if (PageHost* h = pageHost()) {
            h->hidePage(this);
            return;
        }
    }
    hide();
}

void Form::setInputBlocked(bool b)
{
    // Repeated calls do nothing, so the filter is never installed twice.
    if (b == blocked)
        return;
    blocked = b;
    if (b)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (blocked && isInputEvent(event->type()) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // Only input for this form or its descendants is swallowed; other windows keep theirs.
        if (w == this || isAncestorOf(w))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form::runLoad() { Form_Load(); }

void Form::runUnload()
{
    // Set first, so isUnloading is already true during Form_Unload; runModal then refuses the
    // form.
    unloading = true;
    Form_Unload();
    setInputBlocked(false);
    hide();
    if (isPage())
        if (PageHost* h = pageHost())
            h->pageUnloaded(this);
    // Deletion waits for the event loop, so code after the unload still runs on a live object.
    deleteLater();
}

void Form::setPicture(const QPixmap& p)
{
    picture = p;
    update();
}

void Form::paintEvent(QPaintEvent* event)
{
    // The picture is drawn only on pages, over white where it does not reach.
    if (picture.isNull() || !isPage())
        return QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, picture);
}

void Form::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking (set in the constructor) makes this run on moves with no button down; Dialog
    // turns it into a drag.
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

} // namespace forms
