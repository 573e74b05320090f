#pragma once
// Lets a page test see what a user would after a handler has returned: queued activations run
// and unloaded windows are really gone.
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A left click in the middle of w, as the user gives it.
inline void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
