#pragma once
// The frame every control of the library is built in: a widget with the lifecycle handlers
// (initialise, init-properties or read-properties, resize, show, write-properties, terminate),
// its members reached through dispatch, its events raised to the container, and the container's
// ambient properties and extender. The server (Server.h) wraps each one in a control object.
#include "controls/base/ControlTable.h"
#include "platform/com/Control.h"

#include <QWidget>

namespace cvocx {

class UserControl : public QWidget {
    Q_OBJECT
public:
    explicit UserControl(const ControlClass& cls);
    const ControlClass& controlClass() const { return cls; }

    // Lifecycle, in the order the container drives it.
    virtual void UserControl_Initialize() { }
    virtual void UserControl_InitProperties() { }
    virtual void UserControl_ReadProperties(com::IPropertyBag* bag) { Q_UNUSED(bag); }
    virtual void UserControl_WriteProperties(com::IPropertyBag* bag) { Q_UNUSED(bag); }
    virtual void UserControl_Resize() { }
    virtual void UserControl_Show() { }
    virtual void UserControl_Terminate() { }
    virtual void UserControl_AmbientChanged(com::DISPID id) { Q_UNUSED(id); }
    // A key went down while the control has the focus (forms/Input.h: key code and Shift mask).
    // A handler that sets KeyCode to 0 consumes the key; any other goes on to the container.
    virtual void UserControl_KeyDown(int& KeyCode, int Shift)
    {
        Q_UNUSED(KeyCode);
        Q_UNUSED(Shift);
    }

    // A member of the default interface; the arguments are already converted to the types
    // the type library declares and their count checked.
    virtual com::HRESULT invokeMember(
        com::DISPID id, std::uint16_t kind, com::Arguments& args, com::Variant* result)
        = 0;

    // Raises an event to the container (nothing without one).
    void RaiseEvent(com::DISPID id, com::Arguments args = {});
    // An ambient property of the container, or empty.
    com::Variant Ambient(com::DISPID id) const;
    // Tells the container that a persisted property changed.
    void PropertyChanged(const QString& name);
    com::ComPtr<com::IDispatch> Extender() const;

    void setSite(com::IControlSite* s) { site = s; }
    void setSink(com::IEventSink* s) { sink = s; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    const ControlClass& cls;
    com::ComPtr<com::IControlSite> site;
    com::ComPtr<com::IEventSink> sink;
};

} // namespace cvocx
