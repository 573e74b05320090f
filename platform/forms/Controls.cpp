/*
 * Implements forms controls on Qt widgets: a picture, a label, a picture box, a drawn shape, a
 * timer, a file list and a progress bar. The picture and label run Qt mouse events through a
 * ClickTracker in one shared helper. The helper raises their Click, DblClick and MouseMove
 * signals, and MouseUp where the control declares one, each with the control's index. The timer
 * keeps its QTimer in step with its enabled flag and interval through sync. The file list rebuilds
 * its sorted names whenever its folder, pattern or hidden flag changes.
 */
#include "platform/forms/Controls.h"

#include "platform/forms/Paths.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace forms {

void ShowPointerHand()
{
    // The hand goes to whatever widget of the application lies under the pointer, and to none when
    // the pointer is over none of them.
    if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
        w->setCursor(Qt::PointingHandCursor);
}

QFont makeFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// ---- ClickTracker ----
ClickTracker::Step ClickTracker::track(const QWidget* control, const QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove)
        return Step::None;
    const auto* e = static_cast<const QMouseEvent*>(event);
    const bool left = e->button() == Qt::LeftButton;
    switch (type) {
    case QEvent::MouseButtonPress:
        // Only a left press arms a click. A press of another button still reports Down, but
        // disarms.
        armed = left;
        return Step::Down;
    case QEvent::MouseButtonDblClick:
        // A double click disarms, so its release gives Up rather than a second Click. A non-left
        // double click reports Down.
        armed = false;
        return left ? Step::DoubleClick : Step::Down;
    case QEvent::MouseButtonRelease: {
        // A click needs a left release after a left press, landing inside the control. Pressing,
        // dragging out and releasing gives Up.
        const bool click = armed && left && control->rect().contains(e->position().toPoint());
        armed = false;
        return click ? Step::Click : Step::Up;
    }
    default:
        return Step::Move;
    }
}

namespace {
    // Raises a picture area's or a label's mouse events; true when event was a mouse event.
    template <class Control>
    bool raiseMouseEvents(Control* control, ClickTracker& clicks, const QEvent* event)
    {
        const ClickTracker::Step step = clicks.track(control, event);
        // The requires-expression checks at compile time whether Control declares MouseUp, so one
        // template serves controls with and without it. MouseUp is raised before Click on the same
        // release.
        if constexpr (requires { &Control::MouseUp; }) {
            if (step == ClickTracker::Step::Up || step == ClickTracker::Step::Click)
                emit control->MouseUp(
                    control->Index(), static_cast<const QMouseEvent*>(event)->button());
        }
        switch (step) {
        case ClickTracker::Step::None:
            return false;
        case ClickTracker::Step::Click:
            emit control->Click(control->Index());
            break;
        case ClickTracker::Step::DoubleClick:
            emit control->DblClick(control->Index());
            break;
        case ClickTracker::Step::Move:
            emit control->MouseMove(control->Index());
            break;
        default:
            break;
        }
        // A mouse event is consumed here, so the widget's own event handler never sees it.
        return true;
    }
}

// ---- Image ----
Image::Image(QWidget* parent, int index)
    : QWidget(parent)
    , index(index)
{
    // Tracking delivers moves with no button held, so MouseMove fires on hover.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::setPicture(const QPixmap& p)
{
    picture = p;
    update();
}

void Image::paintEvent(QPaintEvent* event)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In bands of rows: the raster engine hands a scaled picture of more rows to Qt's GUI thread
    // pool, and the first paint that does so waits milliseconds for the pool's threads to start,
    // far longer than drawing the rows here takes. Each band is drawn as the whole would be.
    constexpr int kBandRows = 64;
    const QRect dirty = event->rect();
    // Example: a dirty area 200 rows tall from row 0 takes four passes, clipped to rows 0, 64, 128
    // and 192. Every pass draws the whole picture stretched over the widget.
    for (int top = dirty.top(); top <= dirty.bottom(); top += kBandRows) {
        painter.setClipRect(QRect(dirty.left(), top, dirty.width(), kBandRows));
        painter.drawPixmap(rect(), picture);
    }
}

bool Image::event(QEvent* e) { return raiseMouseEvents(this, clicks, e) || QWidget::event(e); }

// ---- Label ----
Label::Label(QWidget* parent, int index)
    : QLabel(parent)
    , index(index)
{
    setMouseTracking(true);
    setWordWrap(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Label::setCaption(const QString& c)
{
    if (fullFont) {
        QFont f = *fullFont;
        const int room = contentsRect().width();
        // Each caption starts again from the full font and loses 0.25 point per step until it fits
        // the contents width or reaches 1 point. A 10-point font that needs 9.25 points takes
        // three steps.
        while (QFontMetrics(f).horizontalAdvance(c) > room && f.pointSizeF() > 1)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        setFont(f);
    }
    setText(c);
}

void Label::setShrinkToFit(bool on)
{
    if (on) {
        // The current font becomes the full size that later captions are fitted from, and turning
        // shrinking off restores it.
        fullFont = font();
    } else if (fullFont) {
        setFont(*fullFont);
        fullFont.reset();
    }
}

void Label::setForeColor(OLE_COLOR c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(c));
    setPalette(p);
}

void Label::setBackColor(OLE_COLOR c)
{
    // Turning translucency on also took the background away; an opaque label needs it back.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    // Auto-fill paints the palette's Window colour, which is set next.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(c));
    setPalette(p);
}

// Only grows: a caption that needs less room leaves the size as it was.
void Label::growToCaption() { resize(size().expandedTo(sizeHint())); }

bool Label::event(QEvent* e) { return raiseMouseEvents(this, clicks, e) || QLabel::event(e); }

// ---- PictureBox ----
PictureBox::PictureBox(QWidget* parent, int index)
    : Image(parent, index)
{
    // Image turns translucency on, but a picture box paints its own opaque background.
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(back));
    if (!Picture().isNull())
        painter.drawPixmap(0, 0, Picture());
    if (border) {
        painter.setPen(Qt::black);
        // Shrinking the rectangle by one keeps the pen's right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- Shape ----
Shape::Shape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (filled)
        painter.fillRect(rect(), toQColor(fillColor));
    if (borderWidth > 0) {
        // The border lies inside the shape's rectangle.
        const int w = borderWidth;
        const QColor c = toQColor(borderColor);
        // Four strips w wide lie along the edges, and the corners are painted twice in the same
        // colour.
        painter.fillRect(0, 0, width(), w, c);
        painter.fillRect(0, height() - w, width(), w, c);
        painter.fillRect(0, 0, w, height(), c);
        painter.fillRect(width() - w, 0, w, height(), c);
    }
}

// ---- Timer ----
Timer::Timer(QObject* parent, int intervalMs, bool on)
    : QObject(parent)
    , enabled(on)
    , interval(intervalMs)
{
    connect(&timer, &QTimer::timeout, this, &Timer::Tick);
    sync();
}

void Timer::setEnabled(bool on)
{
    if (on == enabled)
        return; // enabling a running timer does not restart it
    enabled = on;
    sync();
}

void Timer::setInterval(int ms)
{
    interval = ms;
    // Stopping first makes sync start the timer again with the new interval, which restarts the
    // countdown even when the value is unchanged.
    if (timer.isActive())
        timer.stop();
    sync();
}

void Timer::sync()
{
    if (enabled && interval > 0) {
        // A running timer isn't restarted, so its countdown carries on.
        if (!timer.isActive())
            timer.start(interval);
    } else {
        timer.stop();
    }
}

// ---- FileListBox ----
FileListBox::FileListBox(QObject* parent)
    : QObject(parent)
{
}

void FileListBox::setPath(const QString& folder)
{
    path = resolveNoCase(folder);
    Refresh();
}

void FileListBox::setPattern(const QString& p)
{
    pattern = p;
    Refresh();
}

void FileListBox::setHidden(bool listed)
{
    hidden = listed;
    Refresh();
}

void FileListBox::Refresh()
{
    files.clear();
    if (path.isEmpty())
        return;
    QDir dir(path);
    // pattern holds filters separated by ';', such as "*.txt;*.ini", and empty pieces are skipped.
    // NoSort is used because the names are sorted below.
    const QStringList names = dir.entryList(pattern.split(u';', Qt::SkipEmptyParts),
        hidden ? QDir::Files | QDir::Hidden : QDir::Files, QDir::NoSort);
    // Regular files only: the listing keeps a link to a pipe or a device, whose reading blocks
    // or never ends.
    for (const QString& name : names)
        if (QFileInfo(dir.filePath(name)).isFile())
            files.append(name);
    // Sorts without regard to case, and names that differ only in case fall back to the exact
    // comparison, so "a", "B", "b" come out in that order.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        const int byName = a.compare(b, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a < b;
    });
}

// ---- ProgressBar ----
ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setMax(qsizetype max)
{
    // A maximum below 1 is ignored, and one beyond int's range is capped at the largest int.
    if (max < 1)
        return;
    const int m = int(std::min<qsizetype>(max, std::numeric_limits<int>::max()));
    if (value() > m)
        QProgressBar::setValue(m); // Qt would empty the bar instead
    setMaximum(m);
}

void ProgressBar::setValue(qsizetype v)
{
    // A value outside 0 to maximum is ignored rather than clamped, so the bar keeps its previous
    // value.
    if (v >= 0 && v <= maximum())
        QProgressBar::setValue(int(v));
}

} // namespace forms
