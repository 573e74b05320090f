#pragma once
// Lets a test look inside a modal dialog's run: show() starts the run, and body(dialog) runs
// inside it once the dialog F is open.
#include "platform/forms/Form.h"

#include <QObject>
#include <QTimer>

#include <functional>

// Runs show() and, once its dialog F is open, body(dialog); then unloads the dialog if the body
// left it open. Returns whether the dialog was open at all.
template <class F>
bool whileOpen(const std::function<void()>& show, const std::function<void(F*)>& body)
{
    bool opened = false;
    QObject context; // drops the pending call when the dialog never opened
    QTimer::singleShot(0, &context, [&] {
        F* dialog = forms::loaded<F>();
        if (!dialog || !dialog->isVisible())
            return;
        opened = true;
        body(dialog);
        if (F* still = forms::loaded<F>())
            still->Unload();
    });
    show();
    return opened;
}
