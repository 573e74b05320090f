/*
 * Builds the borderless dialogs and runs them modally. The constructor lays down the frame
 * (background colour, band, title label, optional border) before the subclass adds its controls.
 * Enter and Esc are turned into clicks on the chosen buttons. runModal and runModalOnScreen both
 * reparent the dialog and hand it to runCentred. runCentred shows the dialog and spins a local
 * event loop, which ModalWatch ends when the dialog is hidden or destroyed. On X, every show also
 * rewrites the window-manager name as empty.
 */
#include "platform/forms/Dialog.h"

#include "platform/forms/Units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace forms {

namespace {
    constexpr OLE_COLOR kButtonFace = 0x8000000F;
    constexpr OLE_COLOR kWindowFrame = 0x80000006;

    // Ends a modal loop when its dialog is hidden (unloaded) or destroyed.
    class ModalWatch : public QObject {
    public:
        ModalWatch(QWidget* dialog, QEventLoop* loop)
            : loop(loop)
        {
            dialog->installEventFilter(this);
            connect(dialog, &QObject::destroyed, loop, &QEventLoop::quit);
        }

    protected:
        // Only watches the dialog: a Hide (an unload) quits the loop and the event still goes on
        // to the dialog.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                loop->quit();
            return false;
        }

    private:
        QEventLoop* loop;
    };

    // A dialog counts as open while it exists, shows and has not begun to unload.
    bool isOpen(const QPointer<Form>& dialog)
    {
        return dialog && dialog->isVisible() && !dialog->isUnloading();
    }

    // Qt names a window without a title after the program for the window manager, which shows
    // that name in its task list and window switcher; an X display is told the empty one. Qt
    // writes the name when it creates the window and when the title changes, never on a show.
    void keepCaptionEmpty([[maybe_unused]] QWidget* dialog)
    {
#if QT_CONFIG(xcb)
        // Other platforms may answer for X too (offscreen can), but their windows are not X's.
        if (QGuiApplication::platformName() != u"xcb" || !dialog->windowHandle()
            || !dialog->windowTitle().isEmpty())
            return;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return;
        const auto atom = [c](const char* name) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
            // A failed request gives XCB_ATOM_NONE, which stops the write below.
            const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
            return a;
        };
        // Interned once per process and reused for every later dialog.
        static const xcb_atom_t netWmName = atom("_NET_WM_NAME");
        static const xcb_atom_t utf8 = atom("UTF8_STRING");
        if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
            return;
        // Replaces the name with a zero-length UTF-8 value; the flush sends it at once rather than
        // with later traffic.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(dialog->winId()), netWmName,
            utf8, 8, 0, nullptr);
        xcb_flush(c);
#endif
    }
}

void FormDrag(QWidget* frm)
{
    // Acts only while the left button is held, so plain hovering moves nothing.
    if (!frm || !(QApplication::mouseButtons() & Qt::LeftButton))
        return;
    // The window manager carries out the move; frm->window() lets a child widget start it for its
    // top-level window.
    if (QWindow* w = frm->window()->windowHandle())
        w->startSystemMove();
}

Dialog::Dialog(const DialogFrame& frame)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The frame is given in twips; the client area is fixed at its pixel equivalent.
    setFixedSize(px(frame.width), px(frame.height));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kButtonFace));
    setPalette(pal);

    shpBand = new Shape(this);
    place(shpBand, frame.band.x(), frame.band.y(), frame.band.width(), frame.band.height());
    shpBand->setFill(kBandFill);
    shpBand->setBorder(kBandBorder, frame.bandBorder);

    lablTitle = new Label(this);
    place(lablTitle, frame.titleArea.x(), frame.titleArea.y(), frame.titleArea.width(),
        frame.titleArea.height());
    // Both the font and the caption are set before growToCaption, which measures the caption in
    // that font.
    QFont font = makeFont(QStringLiteral("Trebuchet MS"), 15.75, true);
    font.setItalic(true);
    lablTitle->setFont(font);
    lablTitle->setForeColor(RGB(255, 255, 255));
    lablTitle->setWordWrap(false);
    lablTitle->setCaption(frame.title);
    lablTitle->growToCaption();

    if (frame.thinBorder) {
        border = new Shape(this);
        // Covers the whole client area. Being created early, it lies under later controls until
        // showEvent raises it.
        border->setGeometry(rect());
        border->setBorder(kWindowFrame, 1);
    }
}

QPushButton* Dialog::addButton(
    const QString& caption, int left, int top, int width, int height, double points)
{
    auto* button = new QPushButton(caption, this);
    place(button, left, top, width, height);
    button->setFont(makeFont(QStringLiteral("Tahoma"), points));
    return button;
}

void Dialog::setDefaultButton(QPushButton* button)
{
    // Clears the old button's default flag so only one button is drawn as default; a null button
    // leaves none.
    if (byDefault)
        byDefault->setDefault(false);
    byDefault = button;
    if (button)
        button->setDefault(true);
}

void Dialog::Form_MouseMove() { FormDrag(this); }

void Dialog::closeEvent(QCloseEvent* event)
{
    // The window-manager close always becomes an unload, never a bare hide.
    event->accept();
    Unload();
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    QPushButton* target = nullptr;
    // The keypad flag is dropped, so the keypad's Enter counts as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_Escape) {
            target = cancel;
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            // A focused push button takes Enter before the default one. byDefault is a QPointer,
            // so a deleted default gives null.
            target = focused ? focused : byDefault.data();
        }
    }
    // A hidden or disabled target, or none, lets the key go on to Form.
    if (target && target->isVisible() && target->isEnabled()) {
        target->click();
        return;
    }
    Form::keyPressEvent(event);
}

void Dialog::showEvent(QShowEvent* event)
{
    // The border lies above every control, whenever the dialog added it.
    if (border)
        border->raise();
    // Written again on every show, once the native window exists.
    keepCaptionEmpty(this);
    Form::showEvent(event);
}

namespace {
    // Runs dialog modally, centred on area; returns when it has been unloaded or destroyed.
    void runCentred(Form* dialog, const QRect& area)
    {
        // Form_Activate or the loop may destroy the dialog, so it is reached only through this
        // guard afterwards.
        QPointer<Form> guard(dialog);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Example: an owner frame at (100,50) sized 800x600 has its centre at (499,349); a 300x200
        // dialog is moved to (349,249).
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
        QEventLoop loop;
        ModalWatch watch(dialog, &loop);
        dialog->show();
        dialog->activateWindow();
        if (isOpen(guard))
            guard->runActivate();
        // runActivate may already have unloaded the dialog. Its Hide has then passed, and exec
        // would wait with nothing left to quit it.
        if (isOpen(guard))
            loop.exec(QEventLoop::DialogExec);
        // Detaches the watch before it goes out of scope when the dialog is still alive.
        if (guard)
            guard->removeEventFilter(&watch);
    }
}

void runModal(Form* dialog, QWidget* owner)
{
    // A dialog already unloading is not shown again.
    if (!dialog || !owner || dialog->isUnloading())
        return;
    dialog->setParent(owner, Qt::Dialog | Qt::FramelessWindowHint);
    runCentred(dialog, owner->frameGeometry());
}

void runModalOnScreen(Form* dialog)
{
    if (!dialog || dialog->isUnloading())
        return;
    dialog->setParent(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    // Without a screen the area is the dialog's own size at the origin, so it lands at about the
    // top left.
    const QScreen* screen = QGuiApplication::primaryScreen();
    runCentred(dialog, screen ? screen->geometry() : QRect(QPoint(), dialog->size()));
}

} // namespace forms
