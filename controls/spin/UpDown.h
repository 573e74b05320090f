#pragma once
// The up-down arrows of the spin box: a pair of arrow buttons at the right edge of an area that
// may hold other controls (the spin box puts its text box and background strip inside; the
// arrows stay above them). It holds a value range and the settings a host persists with it,
// and reports the two arrow actions; it never writes into the controls it holds, so SyncBuddy
// and ThousandsSeparator are kept and reported only.
//
// Pressing an arrow raises its action at once and again while the button is held (after a
// pause, then steadily); a press anywhere on the area raises Click when released. With
// AllowArrowKeys a notch of the mouse wheel over the area raises an action too (the spin box
// passes on the wheel turned over its text). Disabled, it greys its arrows and reports nothing.
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace cvocx {

class UpDown : public QWidget {
    Q_OBJECT
public:
    // The width of the two arrows, in pixels.
    static constexpr int kArrowWidth = 16;

    explicit UpDown(QWidget* parent = nullptr);

    std::int32_t Min() const { return min; }
    void setMin(std::int32_t v) { min = v; }
    std::int32_t Max() const { return max; }
    void setMax(std::int32_t v) { max = v; }
    bool AllowArrowKeys() const { return allowArrowKeys; }
    void setAllowArrowKeys(bool v) { allowArrowKeys = v; }
    // Where the arrows stand beside the controls they serve: 0 beside them as laid out, 1 at
    // their left, 2 at their right. The spin box lays its text out itself, so the arrows keep
    // to the right edge. False for a value outside 0 to 2, which leaves the setting as it was.
    int BuddyAlignment() const { return buddyAlignment; }
    bool setBuddyAlignment(int v);
    bool SyncBuddy() const { return syncBuddy; }
    void setSyncBuddy(bool v) { syncBuddy = v; }
    bool ThousandsSeparator() const { return thousandsSeparator; }
    void setThousandsSeparator(bool v) { thousandsSeparator = v; }
    // Repaints the arrows.
    void Refresh();

    // The up arrow's and the down arrow's area, in the widget's coordinates.
    QRect upArrow() const;
    QRect downArrow() const;

signals:
    void Click();
    void UpClick();
    void DownClick();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    class Arrows;
    enum class Arrow { None, Up, Down };
    void press(Arrow a);
    void release();
    void fire(Arrow a);
    void placeArrows();

    Arrows* arrows = nullptr;

    std::int32_t min = 0;
    std::int32_t max = 10;
    bool allowArrowKeys = true;
    int buddyAlignment = 0;
    bool syncBuddy = true;
    bool thousandsSeparator = true;

    Arrow pressed = Arrow::None;
    bool pressedInside = false;
    bool pressedOnArea = false;
    QTimer repeater;
    int wheelAngle = 0;
};

} // namespace cvocx
