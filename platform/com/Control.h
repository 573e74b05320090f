#pragma once
// The contract between a container and an in-process control, and the entry points of a server
// library.
//
// The container drives a control's life in this order: create (the control initialises itself),
// SetClientSite, then InitNew (a newly placed control) or Load (a stored one), Attach into the
// site's window (the control sizes itself and shows), Save whenever the container saves, Close,
// and the last Release (the control terminates).
#include "platform/com/Dispatch.h"
#include "platform/com/PropertyBag.h"

class QWidget;

namespace com {

// Ambient properties a site answers.
inline constexpr DISPID DISPID_AMBIENT_BACKCOLOR = -701;
inline constexpr DISPID DISPID_AMBIENT_DISPLAYNAME = -702;
inline constexpr DISPID DISPID_AMBIENT_FONT = -703;
inline constexpr DISPID DISPID_AMBIENT_FORECOLOR = -704;
inline constexpr DISPID DISPID_AMBIENT_LOCALEID = -705;
inline constexpr DISPID DISPID_AMBIENT_USERMODE = -709;

// OLE misc status bits.
enum MiscStatus : std::uint32_t {
    OLEMISC_RECOMPOSEONRESIZE = 0x1,
    OLEMISC_CANTLINKINSIDE = 0x10,
    OLEMISC_INSIDEOUT = 0x80,
    OLEMISC_ACTIVATEWHENVISIBLE = 0x100,
    OLEMISC_ACTSLIKEBUTTON = 0x1000,
    OLEMISC_NOUIACTIVATE = 0x4000,
    OLEMISC_ALIGNABLE = 0x8000,
    OLEMISC_SIMPLEFRAME = 0x10000,
    OLEMISC_SETCLIENTSITEFIRST = 0x20000,
};

// The container's side of one control.
struct IControlSite : IUnknown {
    static constexpr Guid iid = guid("{4A7C19E2-3B5D-4E8F-9A21-6C0D8B3F5E17}");
    // DISP_E_MEMBERNOTFOUND for an ambient property the container doesn't offer.
    virtual HRESULT GetAmbientProperty(DISPID id, Variant* value) = 0;
    // A persisted property changed; the container should save.
    virtual HRESULT OnPropertyChanged(const QString& name) = 0;
    // The extender object that wraps the control (Visible, Left, ...).
    virtual HRESULT GetExtender(IDispatch** extender) = 0;

protected:
    ~IControlSite() = default;
};

struct IControl : IUnknown {
    static constexpr Guid iid = guid("{9F2E6B48-1C7A-4D35-B0E9-5A3F82D1C6B4}");
    virtual HRESULT SetClientSite(IControlSite* site) = 0;
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag) = 0;
    virtual HRESULT Save(IPropertyBag* bag) = 0;
    // Puts the control's window into parent, filling it; the container keeps it at its size.
    virtual HRESULT Attach(QWidget* parent) = 0;
    // The control's window (null before Attach or after Close).
    virtual QWidget* Window() = 0;
    virtual HRESULT Advise(IEventSink* sink) = 0;
    virtual HRESULT Unadvise() = 0;
    virtual HRESULT GetMiscStatus(std::uint32_t* status) = 0;
    virtual HRESULT GetEventIDOfName(const QString& name, DISPID* id) = 0;
    virtual HRESULT OnAmbientPropertyChange(DISPID id) = 0;
    // Takes the window out of its parent and drops the site and the sink; the window goes with
    // the last Release, after the control's terminate handler.
    virtual HRESULT Close() = 0;

protected:
    ~IControl() = default;
};

// The four entry points of a server library (C linkage).
using DllCanUnloadNowFn = HRESULT (*)();
using DllGetClassObjectFn = HRESULT (*)(const Guid* clsid, const Guid* iid, void** out);
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

} // namespace com
