#pragma once
// A colour button from the real library in a test window, with its events recorded in order as
// text: "Change 255", "Click", "MouseUp 1 0 0 0". Mouse events from QTest take the platform's
// path through the windows, so a popup that holds the mouse receives them as a user's would.
#define QTEST_QPA_MOUSE_HANDLING
#include "controls/colors/Colors.h"
#include "platform/com/Host.h"
#include "platform/forms/OleColor.h"
#include "platform/forms/Units.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace colorstest {

inline std::int32_t rgb(int r, int g, int b) { return std::int32_t(forms::RGB(r, g, b)); }

inline QString eventName(int dispid)
{
    static const char* const names[] = { "", "Change", "ChangeCustom", "Click", "DblClick",
        "FocusHidden", "FocusLost", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseMove",
        "MouseOut", "MouseUp", "PopUp" };
    return dispid > 0 && dispid < 15 ? QString::fromLatin1(names[dispid]) : QString::number(dispid);
}

// Every event with its arguments, in the order raised.
class EventLog : public QObject {
public:
    void watch(com::HostedControl* c)
    {
        connect(c, &com::HostedControl::Event, this, [this](int, int dispid, com::Arguments* args) {
            QString line = eventName(dispid);
            for (const com::Variant& a : *args)
                line += u' ' + a.toText().value_or(QStringLiteral("?"));
            if (dispid != cvocx::Colors::EVENT_MOUSEMOVE || keepMoves)
                lines << line;
        });
    }
    QStringList take() { return std::exchange(lines, {}); }
    QStringList lines;
    bool keepMoves = false;
};

inline QWidget* panelOf(com::HostedControl* c)
{
    return c->findChild<QWidget*>(QStringLiteral("picDROPDOWNPANEL"));
}

inline QPushButton* buttonOf(com::HostedControl* c)
{
    return c->findChild<QPushButton*>(QStringLiteral("cmdMAINBTN"));
}

// Answers the next modal colour dialog with answer (accept with colour, or reject) and tells
// what it saw: its title, or nothing when no dialog came.
class DialogAnswer : public QObject {
public:
    DialogAnswer(bool accept, QColor colour = {})
    {
        QTimer::singleShot(0, this, [this, accept, colour] { answer(accept, colour); });
    }
    QString title;
    QColor startColour;
    bool seen = false;

private:
    void answer(bool accept, const QColor& colour)
    {
        auto* dlg = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            // The dialog may not be up yet when the press that opens it is still on its way.
            if (++tries < 50)
                QTimer::singleShot(10, this, [this, accept, colour] { answer(accept, colour); });
            return;
        }
        seen = true;
        title = dlg->windowTitle();
        startColour = dlg->currentColor();
        if (accept) {
            dlg->setCurrentColor(colour);
            dlg->accept();
        } else {
            dlg->reject();
        }
    }
    int tries = 0;
};

} // namespace colorstest
