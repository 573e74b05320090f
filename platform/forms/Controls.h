#pragma once
// The form runtime's controls, on Qt Widgets: images and click areas, labels with a Tag, picture
// boxes, shapes, timers and file lists. Geometry is set in twips (forms::place).
#include "platform/forms/OleColor.h"

#include <QFont>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QProgressBar>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace forms {

// Sets the hand cursor on the control under the mouse pointer at once.
void ShowPointerHand();

// A font as the layouts name it ("Comic Sans MS", 9.75 points, bold).
QFont makeFont(const QString& family, double points, bool bold = false);

// Follows the mouse buttons over one control the way the runtime reports them to a picture area
// or a label: a left press and release over the control make a click; the second press of a
// double click comes as a double click only, so the release that ends it makes no second click
// (press, release and Click, then DblClick and a release).
class ClickTracker {
public:
    enum class Step {
        None, // not a mouse event
        Down, // a press, or the second press of a double click with another button
        DoubleClick, // the second press of a left double click
        Up, // a release that makes no click
        Click, // the release that ends a left click over the control
        Move,
    };
    Step track(const QWidget* control, const QEvent* event);

private:
    bool armed = false; // a left press over the control waits for its release
};

// An image control: stretches its picture over its area; without a picture it is a transparent
// click area that only shows its tooltip. A double click raises Click once, then DblClick.
class Image : public QWidget {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr, int index = -1);
    int Index() const { return index; }
    void setPicture(const QPixmap& p);
    const QPixmap& Picture() const { return picture; }
    QString Tag;

signals:
    void Click(int index);
    void DblClick(int index);
    void MouseMove(int index);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    int index;
    QPixmap picture;
    ClickTracker clicks;
};

// A label whose Tag holds a text beside its caption. A double click raises Click once, then
// DblClick. Every release of a button pressed over it raises MouseUp with that button, wherever
// the pointer is then; a release that makes a click raises MouseUp first.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr, int index = -1);
    QString Tag;
    int Index() const { return index; }
    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    // For a one-line label whose caption may outgrow it (a count that can run long): each
    // caption is shown in the label's present font, or in the largest smaller size in which it
    // fits the label's width. Call after the font is set.
    void setShrinkToFit(bool on);
    void setForeColor(OLE_COLOR c);
    void setBackColor(OLE_COLOR c); // an opaque label
    // Grows the label, never shrinks it, until its whole caption shows: the faces that stand in
    // for the ones a layout was drawn with may run wider.
    void growToCaption();

signals:
    void Click(int index);
    void DblClick(int index);
    void MouseMove(int index);
    void MouseUp(int index, Qt::MouseButton button);

protected:
    bool event(QEvent* e) override;

private:
    int index;
    ClickTracker clicks;
    std::optional<QFont> fullFont; // while the caption shrinks to fit
};

// A picture box: an optional border and a picture drawn at its own size from the top left.
class PictureBox : public Image {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, int index = -1);
    void setBorder(bool fixedSingle) { border = fixedSingle, update(); }
    void setBackColor(OLE_COLOR c) { back = c, update(); }
    OLE_COLOR BackColor() const { return back; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool border = false;
    OLE_COLOR back = 0x8000000F;
};

// A rectangle shape: a border of some width and an optional fill; never takes the mouse.
class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent = nullptr);
    void setBorder(OLE_COLOR color, int widthPixels)
    {
        borderColor = color, borderWidth = widthPixels, update();
    }
    void setFill(OLE_COLOR color) { fillColor = color, filled = true, update(); }
    void setTransparentFill() { filled = false, update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    OLE_COLOR borderColor = 0;
    int borderWidth = 1;
    OLE_COLOR fillColor = 0;
    bool filled = false;
};

// The runtime's timer: enabling a running timer does not restart it; disabling stops it; ticks
// keep coming while a modal dialog runs its own loop.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 0, bool enabled = false);
    bool Enabled() const { return enabled; }
    void setEnabled(bool on);
    int Interval() const { return interval; }
    void setInterval(int ms);

signals:
    void Tick();

private:
    void sync();
    QTimer timer;
    bool enabled = false;
    int interval = 0;
};

// A file list: the regular files of a folder that match a pattern, sorted by name without regard
// to case (names that differ only in case in a fixed order). A link counts as what it leads to,
// so links to pipes and devices are left out. Hidden files (names starting with ".") are listed
// unless Hidden is set to false.
class FileListBox : public QObject {
    Q_OBJECT
public:
    explicit FileListBox(QObject* parent = nullptr);
    QString Path() const { return path; }
    void setPath(const QString& folder); // resolved without regard to case; re-reads the list
    QString Pattern() const { return pattern; }
    void setPattern(const QString& p);
    bool Hidden() const { return hidden; }
    void setHidden(bool listed);
    void Refresh();
    int ListCount() const { return int(files.size()); }
    QString List(int i) const { return i >= 0 && i < files.size() ? files[i] : QString(); }
    const QStringList& Files() const { return files; }

private:
    QString path;
    QString pattern = QStringLiteral("*.*");
    bool hidden = true;
    QStringList files;
};

// A progress bar with a maximum and a value, from 0. A maximum below 1 is refused and the bar
// keeps the one it had (a maximum of 0 would turn it into a busy indicator); so is a value outside
// 0 to the maximum. A value above a new maximum comes down to it.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    qsizetype Max() const { return maximum(); }
    void setMax(qsizetype max);
    qsizetype Value() const { return value(); }
    void setValue(qsizetype value);
};

} // namespace forms
