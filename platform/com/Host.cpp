/*
 * Hosts one control as a child widget. create resolves the class, creates the control, gives it a
 * Site as both client site and event sink, runs beforeStart, then calls Load or InitNew and
 * Attach. Site forwards ambient, change, extender and event calls to its HostedControl until
 * closeControl detaches it. Late-bound calls reach the extender first and the control second.
 * ControlArray keeps its elements by index and binds its stored handlers to each new element
 * before that element starts.
 */
#include "platform/com/Host.h"

#include "platform/com/Activation.h"
#include "platform/forms/OleColor.h"
#include "platform/forms/Units.h"

#include <QResizeEvent>

namespace com {

// The container's objects for one control: its site, its extender and its event sink. The
// control may hold them longer than the widget lives, so they reach the widget through a guard.
class HostedControl::Site final : public RefCounted<IControlSite, IDispatch, IEventSink> {
public:
    // host stays a raw pointer; it is valid only until detach, which closeControl calls before
    // releasing the site.
    explicit Site(HostedControl* host)
        : host(host)
    {
    }
    // After detach, the site's calls do nothing or return E_UNEXPECTED, because the control may
    // keep its reference to the site past the widget.
    void detach() { host = nullptr; }

    HRESULT QueryInterface(const Guid& iid, void** out) override
    {
        return queryInterfaces<IControlSite, IDispatch, IEventSink>(this, iid, out);
    }

    HRESULT GetAmbientProperty(DISPID id, Variant* value) override
    {
        if (!value)
            return E_POINTER;
        if (!host)
            return E_UNEXPECTED;
        *value = host->ambient(id);
        // An empty Variant from ambient() means the container offers no such property.
        return value->isEmpty() ? DISP_E_MEMBERNOTFOUND : S_OK;
    }
    HRESULT OnPropertyChanged(const QString& name) override
    {
        if (host) {
            // Stays set until HostedControl::save clears it.
            host->dirty = true;
            emit host->PropertyChanged(name);
        }
        return S_OK;
    }
    HRESULT GetExtender(IDispatch** extender) override
    {
        if (!extender)
            return E_POINTER;
        *extender = this;
        AddRef();
        return S_OK;
    }

    // The extender alone: what the container adds to every control.
    HRESULT GetIDOfName(const QString& name, DISPID* id) override
    {
        // Searched in order, without regard to case, as IDispatch requires.
        static const std::pair<const char*, DISPID> names[] = {
            { "Name", DISPID_EXTENDER_NAME },
            { "Index", DISPID_EXTENDER_INDEX },
            { "Tag", DISPID_EXTENDER_TAG },
            { "Visible", DISPID_EXTENDER_VISIBLE },
            { "Enabled", DISPID_EXTENDER_ENABLED },
            { "Left", DISPID_EXTENDER_LEFT },
            { "Top", DISPID_EXTENDER_TOP },
            { "Width", DISPID_EXTENDER_WIDTH },
            { "Height", DISPID_EXTENDER_HEIGHT },
            { "Move", DISPID_EXTENDER_MOVE },
        };
        if (!id)
            return E_POINTER;
        for (const auto& [n, d] : names)
            if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
                *id = d;
                return S_OK;
            }
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, std::uint16_t kind, Arguments& args, Variant* result) override
    {
        if (!host)
            return E_UNEXPECTED;
        bool handled = false;
        const HRESULT hr = host->invokeExtender(id, kind, args, result, &handled);
        // Ids the extender doesn't claim are not passed on to the control, so the extender reaches
        // only its own members.
        return handled ? hr : DISP_E_MEMBERNOTFOUND;
    }

    HRESULT OnEvent(DISPID id, Arguments& args) override
    {
        // The host's index goes along with each event so array handlers can tell elements apart; a
        // lone control sends -1.
        if (host)
            emit host->Event(host->index, id, &args);
        return S_OK;
    }

private:
    HostedControl* host;
};

HostedControl::HostedControl(QWidget* parent, const Guid& clsid, const QString& name, int index)
    : QWidget(parent)
    , classId(clsid)
    , name(name)
    , index(index)
{
    // The site's one reference belongs to the host and is released in closeControl.
    site = new Site(this);
}

HostedControl* HostedControl::create(const QString& classText, QWidget* parent, const QRect& twips,
    const std::optional<PropertyBag>& bag, const QString& name, int index, HRESULT* result,
    const std::function<void(HostedControl*)>& beforeStart)
{
    HRESULT ignored = S_OK;
    // hr refers to *result or to a local, so every path can assign it without a null check.
    HRESULT& hr = result ? *result : ignored;
    const auto clsid = CLSIDFromText(classText);
    if (!clsid) {
        // Text that starts with a brace but names no class reports CO_E_CLASSSTRING; anything else
        // reports REGDB_E_CLASSNOTREG.
        hr = classText.trimmed().startsWith(u'{') ? CO_E_CLASSSTRING : REGDB_E_CLASSNOTREG;
        return nullptr;
    }
    ComPtr<IControl> ctl;
    hr = CoCreateInstance(*clsid, nullptr, IControl::iid, ctl.put());
    if (FAILED(hr))
        return nullptr;

    auto* host = new HostedControl(parent, *clsid, name, index);
    // Twips are turned into pixels before Attach, so the control fills the right size from the
    // start.
    host->setGeometry(forms::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    host->ctl = ctl;
    // disp may be null; Invoke then answers only the extender's members.
    host->disp = ctl.query<IDispatch>();
    // The Control.h order: the site comes before InitNew or Load, and Advise comes before them
    // too, so events raised while starting reach the sink. The results of both calls are ignored.
    ctl->SetClientSite(host->site);
    ctl->Advise(host->site);
    if (beforeStart)
        beforeStart(host);
    if (bag) {
        PropertyBag stored = *bag;
        hr = ctl->Load(stored.object().get());
    } else {
        hr = ctl->InitNew();
    }
    if (SUCCEEDED(hr))
        hr = ctl->Attach(host);
    // Deleting the host runs closeControl, which unadvises, closes and releases the control and
    // detaches the site.
    if (FAILED(hr)) {
        delete host;
        return nullptr;
    }
    host->show();
    return host;
}

HostedControl::~HostedControl() { closeControl(); }

// Unadvise and Close run before the references are dropped, and the site is detached before its
// release, since the control may still hold it. A second call finds ctl and site empty and does
// nothing.
void HostedControl::closeControl()
{
    if (ctl) {
        ctl->Unadvise();
        ctl->Close();
    }
    disp.reset();
    ctl.reset();
    if (site) {
        site->detach();
        site->Release();
        site = nullptr;
    }
}

Variant HostedControl::ambient(DISPID id) const
{
    if (auto it = ambients.constFind(id); it != ambients.constEnd())
        return *it;
    // A value set through setAmbient wins. Otherwise colours and font come from the parent, or
    // from this widget when there is none.
    const QWidget* p = parentWidget() ? parentWidget() : this;
    switch (id) {
    case DISPID_AMBIENT_BACKCOLOR:
        return Variant(std::int32_t(forms::fromQColor(p->palette().color(QPalette::Window))));
    case DISPID_AMBIENT_FORECOLOR:
        return Variant(std::int32_t(forms::fromQColor(p->palette().color(QPalette::WindowText))));
    case DISPID_AMBIENT_FONT:
        return Variant(makeFontObject(p->font()));
    case DISPID_AMBIENT_USERMODE:
        return Variant(true);
    case DISPID_AMBIENT_DISPLAYNAME:
        // For example, name "pneCHARS" with index 3 gives "pneCHARS(3)"; index -1 gives the name
        // alone.
        return Variant(index >= 0 ? QStringLiteral("%1(%2)").arg(name).arg(index) : name);
    case DISPID_AMBIENT_LOCALEID:
        return Variant(std::int32_t(1033));
    default:
        return Variant();
    }
}

void HostedControl::setAmbient(DISPID id, const Variant& value)
{
    // The dereferenced value is stored. The control is told only while one is present.
    ambients.insert(id, value.deref());
    if (ctl)
        ctl->OnAmbientPropertyChange(id);
}

void HostedControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // This keeps the control's window filling the host, which the Attach contract leaves to the
    // container.
    if (QWidget* w = ctl ? ctl->Window() : nullptr)
        w->setGeometry(rect());
}

int HostedControl::Left() const { return forms::twips(x()); }
int HostedControl::Top() const { return forms::twips(y()); }
int HostedControl::Width() const { return forms::twips(width()); }
int HostedControl::Height() const { return forms::twips(height()); }

void HostedControl::Move(
    int left, std::optional<int> top, std::optional<int> w, std::optional<int> h)
{
    // Omitted values keep their current twips: Move(600) changes Left only.
    setGeometry(
        forms::twipsRect(left, top.value_or(Top()), w.value_or(Width()), h.value_or(Height())));
}

HRESULT HostedControl::invokeExtender(
    DISPID id, std::uint16_t kind, Arguments& args, Variant* result, bool* handled)
{
    *handled = true;
    Variant ignored;
    Variant& out = result ? *result : ignored;
    const bool get = kind & DISPATCH_PROPERTYGET;
    const bool put = kind & DISPATCH_PROPERTYPUT;
    // Yields nullopt unless the kind includes a put and there is exactly one argument. The
    // converters must return an optional.
    auto putArg = [&](auto convert) -> decltype(convert(args[0])) {
        if (!put || args.size() != 1)
            return std::nullopt;
        return convert(args[0]);
    };
    auto geometry = [&](int current, auto apply) -> HRESULT {
        if (get && args.empty()) {
            out = Variant(std::int32_t(current));
            return S_OK;
        }
        const auto v = putArg([](const Variant& a) { return a.toInt32(); });
        if (!v)
            return put && args.size() == 1 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        apply(*v);
        return S_OK;
    };
    switch (id) {
    case DISPID_EXTENDER_NAME:
        if (!get)
            return CTL_E_SETNOTSUPPORTED;
        out = Variant(name);
        return S_OK;
    case DISPID_EXTENDER_INDEX:
        // A lone control (index -1) acts as if it had no Index member.
        if (index < 0 || !get)
            return DISP_E_MEMBERNOTFOUND;
        out = Variant(std::int16_t(index));
        return S_OK;
    case DISPID_EXTENDER_TAG:
        if (get && args.empty()) {
            out = Variant(Tag);
            return S_OK;
        }
        if (const auto t = putArg([](const Variant& a) { return a.toText(); })) {
            Tag = *t;
            return S_OK;
        }
        // Any failed put, including a wrong argument count, reports a type mismatch.
        return DISP_E_TYPEMISMATCH;
    case DISPID_EXTENDER_VISIBLE:
    case DISPID_EXTENDER_ENABLED: {
        const bool visible = id == DISPID_EXTENDER_VISIBLE;
        if (get && args.empty()) {
            // Visible reads the widget's own flag; Enabled ignores whether the parent itself is
            // disabled.
            out = Variant(visible ? !isHidden() : isEnabledTo(parentWidget()));
            return S_OK;
        }
        const auto b = putArg([](const Variant& a) { return a.toBool(); });
        if (!b)
            return DISP_E_TYPEMISMATCH;
        visible ? setVisible(*b) : setEnabled(*b);
        return S_OK;
    }
    case DISPID_EXTENDER_LEFT:
        // Each edge passes the current values of the fields before it to Move and leaves the later
        // ones omitted.
        return geometry(Left(), [this](int v) { Move(v); });
    case DISPID_EXTENDER_TOP:
        return geometry(Top(), [this](int v) { Move(Left(), v); });
    case DISPID_EXTENDER_WIDTH:
        return geometry(Width(), [this](int v) { Move(Left(), Top(), v); });
    case DISPID_EXTENDER_HEIGHT:
        return geometry(Height(), [this](int v) { Move(Left(), Top(), Width(), v); });
    case DISPID_EXTENDER_MOVE: {
        // Move is a method only; a get or put of it is not found.
        if (!(kind & DISPATCH_METHOD))
            return DISP_E_MEMBERNOTFOUND;
        if (args.empty() || args.size() > 4)
            return DISP_E_BADPARAMCOUNT;
        std::optional<int> v[4];
        for (std::size_t i = 0; i < args.size(); ++i) {
            // Move(100, Empty, 500) sets left 100 and width 500 and keeps top and height. The
            // first argument can't be omitted.
            if (args[i].deref().isEmpty() && i > 0)
                continue; // an omitted argument keeps its value
            v[i] = args[i].toInt32();
            if (!v[i])
                return DISP_E_TYPEMISMATCH;
        }
        if (!v[0])
            return DISP_E_TYPEMISMATCH;
        Move(*v[0], v[1], v[2], v[3]);
        return S_OK;
    }
    default:
        *handled = false;
        return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT HostedControl::Invoke(DISPID id, std::uint16_t kind, Arguments& args, Variant* result)
{
    bool handled = false;
    const HRESULT hr = invokeExtender(id, kind, args, result, &handled);
    if (handled)
        return hr;
    if (!disp)
        return DISP_E_MEMBERNOTFOUND;
    return disp->Invoke(id, kind, args, result);
}

std::optional<DISPID> HostedControl::idOfName(const QString& member)
{
    DISPID id = DISPID_UNKNOWN;
    // A control's own Enabled wins over the extender's; every other extender name wins.
    const bool controlFirst = member.compare(QLatin1String("Enabled"), Qt::CaseInsensitive) == 0;
    // The order is the control first for Enabled, then the extender, then the control for any
    // other name.
    if (controlFirst && disp && SUCCEEDED(disp->GetIDOfName(member, &id)))
        return id;
    if (site && SUCCEEDED(site->GetIDOfName(member, &id)))
        return id;
    if (disp && SUCCEEDED(disp->GetIDOfName(member, &id)))
        return id;
    return std::nullopt;
}

std::optional<Variant> HostedControl::get(DISPID id)
{
    Arguments none;
    Variant v;
    // Any failure gives nullopt and the HRESULT is lost.
    if (FAILED(Invoke(id, DISPATCH_PROPERTYGET, none, &v)))
        return std::nullopt;
    return v;
}

bool HostedControl::put(DISPID id, const Variant& value)
{
    Arguments args { value };
    return SUCCEEDED(Invoke(id, DISPATCH_PROPERTYPUT, args, nullptr));
}

bool HostedControl::putRef(DISPID id, const Variant& value)
{
    Arguments args { value };
    // Extender ids still stop at the extender, which rejects this kind for each of them.
    return SUCCEEDED(Invoke(id, DISPATCH_PROPERTYPUTREF, args, nullptr));
}

std::optional<Variant> HostedControl::call(DISPID id, Arguments args)
{
    Variant v;
    if (FAILED(Invoke(id, DISPATCH_METHOD, args, &v)))
        return std::nullopt;
    return v;
}

std::optional<Variant> HostedControl::get(const QString& member)
{
    const auto id = idOfName(member);
    return id ? get(*id) : std::nullopt;
}

bool HostedControl::put(const QString& member, const Variant& value)
{
    const auto id = idOfName(member);
    return id && put(*id, value);
}

bool HostedControl::onEvent(const QString& event, QObject* context, EventHandler handler)
{
    DISPID id = DISPID_UNKNOWN;
    // The event id is resolved once. Returns false when the control is closed or has no such
    // event.
    if (!ctl || FAILED(ctl->GetEventIDOfName(event, &id)))
        return false;
    // The connection holds until this widget or the context is destroyed, and only the matching
    // dispid reaches handler.
    connect(this, &HostedControl::Event, context ? context : this,
        [id, handler = std::move(handler)](int index, int dispid, Arguments* args) {
            if (dispid == id)
                handler(index, *args);
        });
    return true;
}

PropertyBag HostedControl::save()
{
    PropertyBag bag;
    // HIMETRIC: hundredths of a millimetre, 2540 to the inch of 1440 twips.
    bag.set(QStringLiteral("_extentx"), Variant(std::int32_t(qRound(Width() * 127.0 / 72.0))));
    bag.set(QStringLiteral("_extenty"), Variant(std::int32_t(qRound(Height() * 127.0 / 72.0))));
    if (ctl)
        ctl->Save(bag.object().get());
    // Cleared even when no control is present to write anything.
    dirty = false;
    return bag;
}

// ---- ControlArray ----
ControlArray::ControlArray(const QString& classText, const QString& name, QWidget* parent)
    : QObject(parent)
    , classText(classText)
    , name(name)
    , parentWidget(parent)
{
}

HostedControl* ControlArray::load(
    int index, const QRect& twips, const std::optional<PropertyBag>& bag, HRESULT* result)
{
    // A negative index, an index already in use or a destroyed parent widget gives E_INVALIDARG.
    if (index < 0 || item(index) || !parentWidget) {
        if (result)
            *result = E_INVALIDARG;
        return nullptr;
    }
    HostedControl* c = HostedControl::create(
        classText, parentWidget, twips, bag, name, index, result, [this](HostedControl* e) {
            connect(e, &HostedControl::Event, this, &ControlArray::Event);
            for (const Handler& h : handlers)
                if (h.context)
                    e->onEvent(h.event, h.context, h.handler);
        });
    if (!c)
        return nullptr;
    // Held by QPointer, so an element destroyed with its window reads back as null.
    elements.insert(index, c);
    return c;
}

void ControlArray::unload(int index)
{
    if (HostedControl* c = item(index))
        delete c;
    // The entry is removed even when its widget is already gone.
    elements.remove(index);
}

HostedControl* ControlArray::item(int index) const { return elements.value(index); }

QList<int> ControlArray::indexes() const
{
    QList<int> out;
    // Destroyed elements are skipped; the keys come out in ascending order.
    for (auto it = elements.cbegin(); it != elements.cend(); ++it)
        if (*it)
            out.append(it.key());
    return out;
}

void ControlArray::onEvent(const QString& event, QObject* context, EventHandler handler)
{
    // Stored for elements loaded later; the context defaults to the array. Elements without the
    // event are passed over silently.
    handlers.push_back({ event, context ? context : this, handler });
    for (int i : indexes())
        elements.value(i)->onEvent(event, handlers.back().context, handler);
}

} // namespace com
