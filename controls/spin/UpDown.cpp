/*
 * Paints two stacked arrow buttons in a strip kept at the right edge and above every other child,
 * and turns presses on them into UpClick or DownClick signals. A press fires once at once, then
 * again after 400 ms and every 60 ms after that, but only while the pointer stays over the pressed
 * button. Releasing the left button stops the repeat and emits Click. A left click on the area
 * outside the arrows also emits Click. The wheel steps only when allowArrowKeys is set, and
 * disabling the control cancels a held press.
 */
#include "controls/spin/UpDown.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <qdrawutil.h>

namespace cvocx {

namespace {
    constexpr int kFirstRepeatMs = 400;
    constexpr int kRepeatMs = 60;

    // A solid triangle of whole pixels: rows one pixel shorter at each end, apex up or down.
    void drawTriangle(QPainter& p, const QRect& box, bool up, const QColor& c)
    {
        // The base is the widest row; it must fit the box width less 4 and give no more rows than
        // the height less 2. For an 11×9 box: min(7, 13, 7) is 7, which gives 4 rows. For a 10×5
        // box: min(6, 5) is 5, which gives 3 rows.
        int base = qMin(box.width() - 4, 2 * (box.height() - 2) - 1);
        base = qMin(base, 7);
        // An odd base makes each row two pixels shorter than the last, so the apex is a single
        // pixel.
        if (base % 2 == 0)
            --base;
        if (base < 1)
            return;
        const int rows = (base + 1) / 2;
        const int left = box.left() + (box.width() - base) / 2;
        const int top = box.top() + (box.height() - rows) / 2;
        for (int i = 0; i < rows; ++i) {
            // The widest row, i = 0, is the bottom row for an up arrow and the top row for a down
            // arrow.
            const int y = up ? top + rows - 1 - i : top + i;
            p.fillRect(left + i, y, base - 2 * i, 1, c);
        }
    }
}

// The two arrow buttons, kept above whatever the area holds.
class UpDown::Arrows : public QWidget {
public:
    explicit Arrows(UpDown* owner)
        : QWidget(owner)
        , owner(owner)
    {
    }
    QRect upRect() const { return QRect(0, 0, width(), height() / 2); }
    QRect downRect() const { return QRect(0, height() / 2, width(), height() - height() / 2); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool enabled = isEnabled();
        for (const bool up : { true, false }) {
            const QRect r = up ? upRect() : downRect();
            // A held button shows raised again once the pointer leaves it.
            const bool down
                = owner->pressed == (up ? Arrow::Up : Arrow::Down) && owner->pressedInside;
            qDrawWinButton(&p, r, palette(), down, &palette().brush(QPalette::Button));
            QRect glyph = r.adjusted(2, 2, -2, -2);
            if (down)
                glyph.translate(1, 1);
            if (enabled) {
                drawTriangle(p, glyph, up, palette().color(QPalette::Active, QPalette::ButtonText));
            } else {
                // A disabled glyph is drawn as a light copy one pixel down and right, with the
                // dark glyph over it.
                drawTriangle(p, glyph.translated(1, 1), up, palette().color(QPalette::Light));
                drawTriangle(p, glyph, up, palette().color(QPalette::Dark));
            }
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) {
            e->ignore();
            return;
        }
        // A press outside the top half goes to Down. With an odd height, the extra row belongs to
        // Down.
        owner->press(upRect().contains(e->position().toPoint()) ? Arrow::Up : Arrow::Down);
    }
    // While a button is held the pointer may leave it: it shows raised and stops repeating.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (owner->pressed == Arrow::None)
            return;
        const QRect r = owner->pressed == Arrow::Up ? upRect() : downRect();
        const bool inside = r.contains(e->position().toPoint());
        if (inside != owner->pressedInside) {
            owner->pressedInside = inside;
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) {
            e->ignore();
            return;
        }
        owner->release();
    }

private:
    UpDown* owner;
};

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    arrows = new Arrows(this);
    repeater.setSingleShot(false);
    // start(kFirstRepeatMs) sets a 400 ms first wait. Each timeout then shortens the interval to
    // 60 ms until the next press restarts it at 400.
    connect(&repeater, &QTimer::timeout, this, [this] {
        repeater.setInterval(kRepeatMs);
        // The timer keeps running while the pointer is outside the button, so steps resume as soon
        // as the pointer comes back.
        if (pressed != Arrow::None && pressedInside)
            fire(pressed);
    });
    placeArrows();
}

bool UpDown::setBuddyAlignment(int v)
{
    if (v < 0 || v > 2)
        return false;
    buddyAlignment = v;
    return true;
}

void UpDown::Refresh()
{
    update();
    arrows->update();
}

QRect UpDown::upArrow() const { return arrows->upRect().translated(arrows->pos()); }
QRect UpDown::downArrow() const { return arrows->downRect().translated(arrows->pos()); }

void UpDown::placeArrows()
{
    arrows->setGeometry(width() - kArrowWidth, 0, kArrowWidth, height());
    // Raising the strip keeps children added later from covering the arrows.
    arrows->raise();
}

void UpDown::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    placeArrows();
}

void UpDown::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    // Any new child other than the strip itself would stack above it, so the strip is placed and
    // raised again.
    if (e->added() && arrows && e->child() != arrows)
        placeArrows();
}

void UpDown::press(Arrow a)
{
    pressed = a;
    pressedInside = true;
    arrows->update();
    fire(a);
    repeater.start(kFirstRepeatMs);
}

void UpDown::release()
{
    repeater.stop();
    // A release with nothing pressed, such as after disabling cleared the press, emits no Click.
    const bool was = pressed != Arrow::None;
    pressed = Arrow::None;
    arrows->update();
    if (was)
        emit Click();
}

void UpDown::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled()) {
        repeater.stop();
        pressed = Arrow::None;
    }
}

void UpDown::fire(Arrow a)
{
    if (a == Arrow::Up)
        emit UpClick();
    else if (a == Arrow::Down)
        emit DownClick();
}

void UpDown::mousePressEvent(QMouseEvent* e) { pressedOnArea = e->button() == Qt::LeftButton; }

void UpDown::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressedOnArea && e->button() == Qt::LeftButton;
    pressedOnArea = false;
    if (click)
        emit Click();
}

void UpDown::wheelEvent(QWheelEvent* e)
{
    if (!allowArrowKeys) {
        e->ignore();
        return;
    }
    // One action per notch of the wheel; a fine-grained wheel adds up to notches.
    wheelAngle += e->angleDelta().y();
    // Deltas of 40 accumulate: the third one reaches 120 and fires one Up. Any leftover stays in
    // wheelAngle for the next event.
    while (wheelAngle >= 120) {
        wheelAngle -= 120;
        fire(Arrow::Up);
    }
    while (wheelAngle <= -120) {
        wheelAngle += 120;
        fire(Arrow::Down);
    }
    e->accept();
}

} // namespace cvocx
