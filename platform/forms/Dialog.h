#pragma once
// The program's modal dialogs (the result messages, the settings dialog, the About box, the
// developer's toolbox page): a fixed client area with no title bar and an empty caption (also the
// name a window manager shows for it in its task list), a blue band across the top with the
// dialog's title on it, an optional thin border, a default and a cancel button, moved by dragging
// its body, and one way of running them modally over the main window.
//
// A dialog derives from Dialog, hands its frame to the constructor and adds its own controls on
// itself, in twips (forms::place); they lie above the band and the title, which the frame creates
// first. Its buttons come from addButton(); setDefaultButton() and setCancelButton() give Enter
// and Esc to them. Its Close, Save or Cancel handler plays what it plays and calls Unload(). A
// close asked by the window manager (a key, there being no title bar) unloads it too, so that its
// next load starts from its layout again. The dialog is moved by dragging its body (not its
// controls) with the left button down (Form_MouseMove calls FormDrag).
//
// Running one: loadModal<F>(owner) loads F for a modal run over owner (the main window), or gives
// null when there is no owner (the program is closing down) or F is already open (a game timer
// that ticks in the dialog's own loop must not open it a second time); the caller fills it and
// hands it to runModal(), which returns when it has been unloaded. showModal<F>(owner) does both
// for a dialog that fills itself in its Form_Load. A dialog shown with no owner (the toolbox page)
// runs the same way, centred on the screen: loadModalOnScreen<F>(), runModalOnScreen(),
// showModalOnScreen<F>().
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <QPushButton>
#include <QRect>

namespace forms {

// Lets the user drag the borderless window frm by its body while the left button is down.
void FormDrag(QWidget* frm);

// What differs between the dialogs' frames; every number in twips unless it says otherwise.
struct DialogFrame {
    int width = 0; // the client area
    int height = 0;
    QRect band; // the band's rectangle; it starts beyond the top left corner
    int bandBorder = 3; // pixels
    QString title; // shown on the band, white "Trebuchet MS" bold italic 15.75 points
    QRect titleArea;
    bool thinBorder = false; // a thin fixed border around it; without one, none at all
};

class Dialog : public Form {
    Q_OBJECT
public:
    static constexpr OLE_COLOR kBandFill = 0x00BB8C2D;
    static constexpr OLE_COLOR kBandBorder = 0x00603D0D;

    explicit Dialog(const DialogFrame& frame);
    bool isPage() const override { return false; }

    Shape* band() const { return shpBand; }
    Label* titleLabel() const { return lablTitle; }

    // A push button placed in twips, its caption in "Tahoma" of the given size.
    QPushButton* addButton(
        const QString& caption, int left, int top, int width, int height, double points = 9);
    // Enter clicks the focused button, or the default one (which is drawn as such); Esc clicks
    // the cancel button. One button may be both.
    void setDefaultButton(QPushButton* button);
    void setCancelButton(QPushButton* button) { cancel = button; }
    QPushButton* defaultButton() const { return byDefault; }
    QPushButton* cancelButton() const { return cancel; }

protected:
    void Form_MouseMove() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Shape* shpBand;
    Label* lablTitle;
    Shape* border = nullptr;
    QPointer<QPushButton> byDefault;
    QPointer<QPushButton> cancel;
};

// Shows dialog application-modal, owned by owner, borderless and centred on it; runs its
// Form_Activate once it is shown, before it is painted, and returns when it has been unloaded or
// destroyed (closing the owner unloads or destroys it). The windows behind take no input
// meanwhile, but their timers keep ticking in this loop. The dialog may be gone on return: hold it
// through a QPointer to look at it afterwards.
void runModal(Form* dialog, QWidget* owner);

// The same run with no owner: a top-level window centred on the screen.
void runModalOnScreen(Form* dialog);

// The dialog F, loaded for runModalOnScreen(); null when F is open.
template <class F> F* loadModalOnScreen()
{
    if (const F* open = loaded<F>(); open && open->isVisible())
        return nullptr;
    return load<F>();
}

// The dialog F, loaded for runModal() over owner; null when there is no owner or F is open.
template <class F> F* loadModal(QWidget* owner) { return owner ? loadModalOnScreen<F>() : nullptr; }

// Loads F and runs it modally over owner; returns at once when loadModal() gives nothing.
template <class F> void showModal(QWidget* owner)
{
    if (F* dialog = loadModal<F>(owner))
        runModal(dialog, owner);
}

// Loads F and runs it modally with no owner; returns at once when F is open.
template <class F> void showModalOnScreen()
{
    if (F* dialog = loadModalOnScreen<F>())
        runModalOnScreen(dialog);
}

} // namespace forms
