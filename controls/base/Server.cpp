/*
 * Hosts control widgets as COM-style objects. serverGetClassObject hands out a ClassFactory for
 * each clsid that canCreate accepts, and its CreateInstance builds the widget with createControl
 * and wraps it in a ControlObject. The container then drives the widget through that object's
 * IControl and IDispatch methods. Dispatch ids are resolved against the type library's description
 * of the control's default interface, and arguments are converted to the declared types before the
 * widget's invokeMember runs. One counter tracks live factories, wrappers and wrapped widgets and
 * another tracks LockServer calls; serverCanUnloadNow allows unloading only when both are zero.
 */
#include "controls/base/Server.h"

#include "controls/base/ControlTable.h"
#include "controls/base/TypeLibrary.h"
#include "controls/base/UserControl.h"

#include <QApplication>
#include <QPointer>
#include <atomic>
#include <functional>

namespace cvocx {

using namespace com;

namespace {
    // Raised once per factory, once per wrapper and once more per wrapped widget, and lowered as
    // each of these goes away. It is atomic so these counts need no lock.
    std::atomic<long> objects { 0 };
    // Net count of LockServer(true) against LockServer(false).
    std::atomic<long> locks { 0 };

    // Null when the library has no type with that guid; ControlObject then resolves no names and
    // finds no members.
    const TypeDesc* typeOf(const Guid& guid) { return typeLibrary().find(guid); }

    // The object a container holds: the control contract around one control widget.
    class ControlObject final : public RefCounted<IControl, IDispatch> {
    public:
        // iface and events are looked up by the class's interface and event ids.
        // UserControl_Initialize runs last, after the counts are raised.
        explicit ControlObject(UserControl* w)
            : widget(w)
            , iface(typeOf(w->controlClass().iid))
            , events(typeOf(w->controlClass().eventIid))
        {
            ++objects;
            // The window is destroyed later than this object (Close defers it) and runs the
            // library's code until then, so it keeps the library loaded on its own account.
            ++objects;
            // Drops the widget's own count when the widget object is destroyed, whether through
            // the deleteLater below or in any other way.
            QObject::connect(w, &QObject::destroyed, [] { --objects; });
            widget->UserControl_Initialize();
        }
        ~ControlObject() override
        {
            // Terminate runs on the live widget, or on the detached one when Close has already
            // run. It runs before Close, so an open widget still has its site and sink during its
            // terminate handler.
            if (UserControl* w = widget ? widget.data() : closed.data())
                w->UserControl_Terminate();
            // Close detaches a still-open widget, which leaves it in closed for the deferred
            // delete.
            Close();
            // The widget may be in one of its own handlers (a Click whose handler let the
            // control go), so it goes when control returns to the event loop.
            if (closed)
                closed->deleteLater();
            --objects;
        }

        HRESULT QueryInterface(const Guid& iid, void** out) override
        {
            // The control's own interface id is answered with the IDispatch face. After Close,
            // widget is null and that id is no longer recognised.
            if (out && widget && iid == widget->controlClass().iid) {
                *out = static_cast<IDispatch*>(this);
                AddRef();
                return S_OK;
            }
            return queryInterfaces<IControl, IDispatch>(this, iid, out);
        }

        HRESULT SetClientSite(IControlSite* s) override
        {
            // The site is kept even without a widget and is released by Close.
            site = s;
            if (widget)
                widget->setSite(s);
            return S_OK;
        }
        HRESULT InitNew() override
        {
            // This and the persistence and Attach calls return E_UNEXPECTED once Close has cleared
            // widget.
            if (!widget)
                return E_UNEXPECTED;
            widget->UserControl_InitProperties();
            return S_OK;
        }
        HRESULT Load(IPropertyBag* bag) override
        {
            if (!widget)
                return E_UNEXPECTED;
            if (!bag)
                return E_POINTER;
            widget->UserControl_ReadProperties(bag);
            return S_OK;
        }
        HRESULT Save(IPropertyBag* bag) override
        {
            if (!widget)
                return E_UNEXPECTED;
            if (!bag)
                return E_POINTER;
            widget->UserControl_WriteProperties(bag);
            return S_OK;
        }
        HRESULT Attach(QWidget* parent) override
        {
            if (!widget)
                return E_UNEXPECTED;
            if (!parent)
                return E_POINTER;
            // Reparents the widget and sizes it to the parent's whole rect at the moment of
            // attaching.
            widget->setParent(parent);
            widget->setGeometry(parent->rect());
            widget->show();
            return S_OK;
        }
        // Null after Close.
        QWidget* Window() override { return widget; }
        HRESULT Advise(IEventSink* sink) override
        {
            // After Close, Advise and Unadvise succeed without effect.
            if (widget)
                widget->setSink(sink);
            return S_OK;
        }
        HRESULT Unadvise() override
        {
            if (widget)
                widget->setSink(nullptr);
            return S_OK;
        }
        HRESULT GetMiscStatus(std::uint32_t* status) override
        {
            if (!status)
                return E_POINTER;
            *status = widget ? widget->controlClass().miscStatus : 0;
            return S_OK;
        }
        HRESULT GetEventIDOfName(const QString& name, DISPID* id) override
        {
            if (!id)
                return E_POINTER;
            // Looks the name up in the event interface; "Click" on a Pane gives id 1 from
            // paneEvents.
            const MemberDesc* m = events ? findMember(*events, name) : nullptr;
            if (!m)
                return DISP_E_UNKNOWNNAME;
            *id = m->id;
            return S_OK;
        }
        HRESULT OnAmbientPropertyChange(DISPID id) override
        {
            if (widget)
                widget->UserControl_AmbientChanged(id);
            return S_OK;
        }
        HRESULT Close() override
        {
            // Repeat calls find widget null and only reset site again. Sink and site are cleared
            // first, so the widget raises nothing into a container that is letting go. Unparenting
            // keeps the container's window from deleting the widget as its child when that window
            // is destroyed.
            if (widget) {
                widget->setSink(nullptr);
                widget->setSite(nullptr);
                widget->hide();
                widget->setParent(nullptr);
                // Kept for its terminate handler, which runs with the last reference.
                closed = widget;
                widget = nullptr;
            }
            site.reset();
            return S_OK;
        }

        HRESULT GetIDOfName(const QString& name, DISPID* id) override
        {
            if (!id)
                return E_POINTER;
            const MemberDesc* m = iface ? findMember(*iface, name) : nullptr;
            if (!m)
                return DISP_E_UNKNOWNNAME;
            *id = m->id;
            return S_OK;
        }
        // kind may combine flags. The loop tries get, put, putref and method in that order and
        // keeps the first match, so DISPATCH_METHOD|DISPATCH_PROPERTYGET on TextCaption resolves
        // to its get.
        HRESULT Invoke(DISPID id, std::uint16_t kind, Arguments& args, Variant* result) override
        {
            if (!widget)
                return E_UNEXPECTED;
            const MemberDesc* m = nullptr;
            // A property get may also be called as a method, as late binding does.
            for (std::uint16_t k : { DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT,
                     DISPATCH_PROPERTYPUTREF, DISPATCH_METHOD })
                if (!m && (kind & k) && iface)
                    m = findMember(*iface, id, k);
            if (!m)
                return DISP_E_MEMBERNOTFOUND;
            // The argument count must match exactly and nothing is filled in; an Enabled put with
            // no argument fails with DISP_E_BADPARAMCOUNT.
            if (args.size() != m->params.size())
                return DISP_E_BADPARAMCOUNT;
            Arguments converted;
            converted.reserve(args.size());
            for (std::size_t i = 0; i < args.size(); ++i) {
                // A by-reference argument to a by-reference parameter passes through unconverted,
                // so a change the handler makes can reach the caller. Every other argument is
                // converted to the declared type.
                if (m->params[i].byRef && args[i].isByRef()) {
                    converted.push_back(args[i]);
                    continue;
                }
                const auto v = args[i].changeType(m->params[i].type);
                if (!v)
                    return DISP_E_TYPEMISMATCH;
                converted.push_back(*v);
            }
            Variant r;
            // The widget is handed the matched member's single kind rather than the caller's
            // combined flags. result is written only on success.
            const HRESULT hr = widget->invokeMember(id, m->kind, converted, &r);
            if (SUCCEEDED(hr) && result)
                *result = r;
            return hr;
        }

    private:
        // QPointer turns null if the widget is destroyed elsewhere, which is why every method
        // checks it.
        QPointer<UserControl> widget;
        // Set only by Close, to keep the detached widget for the terminate call and the deferred
        // delete.
        QPointer<UserControl> closed;
        const TypeDesc* iface;
        const TypeDesc* events;
        ComPtr<IControlSite> site;
    };

    class ClassFactory final : public RefCounted<IClassFactory> {
    public:
        // A factory counts as a live object until it is released.
        explicit ClassFactory(const Guid& clsid)
            : clsid(clsid)
        {
            ++objects;
        }
        ~ClassFactory() override { --objects; }

        HRESULT QueryInterface(const Guid& iid, void** out) override
        {
            return queryInterfaces<IClassFactory>(this, iid, out);
        }
        HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) override
        {
            // out is cleared first, so it is null on every failure that follows.
            if (!out)
                return E_POINTER;
            *out = nullptr;
            if (outer)
                return CLASS_E_NOAGGREGATION;
            // Controls are widgets: without a widget application there is nothing to host.
            if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
                return E_UNEXPECTED;
            // A null widget from createControl is reported as E_OUTOFMEMORY.
            UserControl* w = createControl(clsid);
            if (!w)
                return E_OUTOFMEMORY;
            return wrapControl(w)->QueryInterface(iid, out);
        }
        HRESULT LockServer(bool lock) override
        {
            // LockServer only adjusts the count that serverCanUnloadNow reads.
            lock ? ++locks : --locks;
            return S_OK;
        }

    private:
        Guid clsid;
    };
}

ComPtr<IControl> wrapControl(UserControl* widget)
{
    // The returned pointer owns the new wrapper, which takes over the widget.
    return ComPtr<IControl>::adopt(new ControlObject(widget));
}

HRESULT serverGetClassObject(const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Classes that canCreate rejects get CLASS_E_CLASSNOTAVAILABLE before any factory is made.
    if (!canCreate(clsid))
        return CLASS_E_CLASSNOTAVAILABLE;
    // Each call makes a new factory, which is released when this pointer goes unless
    // QueryInterface handed out a reference.
    auto factory = ComPtr<IClassFactory>::adopt(new ClassFactory(clsid));
    return factory->QueryInterface(iid, out);
}

// The two counters are read separately, so either may change between the reads.
HRESULT serverCanUnloadNow() { return objects == 0 && locks == 0 ? S_OK : S_FALSE; }

long serverObjectCount() { return objects; }
long serverLockCount() { return locks; }

} // namespace cvocx
