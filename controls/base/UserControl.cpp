/*
 * Connects the widget's Qt events and the container's site and event sink to the lifecycle
 * handlers of UserControl. Resize, non-spontaneous show and key events reach the virtual handlers
 * after QWidget's own handling. Events, ambient properties, property-change notices and the
 * extender go through the site and sink set by setSite and setSink. Before those are set, each of
 * these calls does nothing or returns empty.
 */
#include "controls/base/UserControl.h"

#include "platform/forms/Input.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>

namespace cvocx {

UserControl::UserControl(const ControlClass& cls)
    : cls(cls)
{
    setFocusPolicy(Qt::NoFocus);
}

void UserControl::RaiseEvent(com::DISPID id, com::Arguments args)
{
    // The handler may close this control; keep the sink alive through the call.
    if (com::ComPtr<com::IEventSink> s = sink)
        s->OnEvent(id, args);
}

com::Variant UserControl::Ambient(com::DISPID id) const
{
    com::Variant v;
    if (site && com::SUCCEEDED(site->GetAmbientProperty(id, &v)))
        return v;
    return {};
}

void UserControl::PropertyChanged(const QString& name)
{
    if (com::ComPtr<com::IControlSite> s = site)
        s->OnPropertyChanged(name);
}

com::ComPtr<com::IDispatch> UserControl::Extender() const
{
    com::ComPtr<com::IDispatch> e;
    if (site)
        site->GetExtender(reinterpret_cast<com::IDispatch**>(e.put()));
    return e;
}

void UserControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UserControl_Resize();
}

void UserControl::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window; only
    // shows that the program causes run the handler.
    if (!e->spontaneous())
        UserControl_Show();
}

void UserControl::keyPressEvent(QKeyEvent* e)
{
    // Keys that map to code 0 skip the handler and go straight to QWidget.
    int keyCode = forms::KeyCode(*e);
    if (keyCode != 0) {
        UserControl_KeyDown(keyCode, forms::ShiftState(e->modifiers()));
        if (keyCode == 0)
            return; // consumed
    }
    QWidget::keyPressEvent(e);
}

} // namespace cvocx
