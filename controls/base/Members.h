#pragma once
// A control's dispatch members as one table, a row a member: how it reads, how it writes, or how
// it runs. The server has already matched the call against the type library (the member's kind,
// the count of arguments and their declared types), so a row only does the work:
//
//     const Member<Pages> rows[] = {
//         { DISPID_ACTIVETAB, [](Pages& p) { return Variant(p.ActiveTab()); },
//             [](Pages& p, const Variant& v) { p.letActiveTab(*v.toInt32()); } },
//         { DISPID_REFRESH, nullptr, nullptr, [](Pages& p, Arguments&, Variant*) { ... } },
//     };
//     return dispatchMember(*this, rows, id, kind, args, result);
#include "platform/com/Dispatch.h"
#include "platform/com/Result.h"
#include "platform/com/Variant.h"
#include "platform/forms/OleColor.h"

#include <QString>
#include <span>
#include <type_traits>

namespace cvocx {

template <class Control> struct Member {
    com::DISPID id;
    // A property's read.
    com::Variant (*get)(Control&) = nullptr;
    // A property's write, with the value converted to the declared type.
    void (*put)(Control&, const com::Variant&) = nullptr;
    // A method, or a write whose value is handed by reference and may be of any type; also
    // answers a read that has no get.
    com::HRESULT (*call)(Control&, com::Arguments&, com::Variant*) = nullptr;
    // When set, the container hears of every write under this key (also of a value the control
    // refuses, which leaves it as it was).
    const char* changedKey = nullptr;
};

// An OLE colour as a property value (a 32-bit integer), and back.
inline com::Variant colorValue(forms::OLE_COLOR c) { return com::Variant(std::int32_t(c)); }
inline forms::OLE_COLOR colorOf(const com::Variant& v) { return forms::OLE_COLOR(*v.toInt32()); }

template <class Control> using Members = std::span<const Member<std::type_identity_t<Control>>>;

template <class Control> const Member<Control>* findRow(Members<Control> rows, com::DISPID id)
{
    for (const Member<Control>& m : rows)
        if (m.id == id)
            return &m;
    return nullptr;
}

// The call of a method without arguments or result, for a row's call.
template <class Control, void (Control::*method)()>
com::HRESULT runMethod(Control& c, com::Arguments&, com::Variant*)
{
    (c.*method)();
    return com::S_OK;
}

// Runs a write of the row and raises its notice.
template <class Control> void putMember(Control& c, const Member<Control>& m, const com::Variant& v)
{
    m.put(c, v);
    if (m.changedKey)
        c.PropertyChanged(QString::fromLatin1(m.changedKey));
}

// The call of a member through its row; DISP_E_MEMBERNOTFOUND when no row does that kind.
template <class Control>
com::HRESULT dispatchMember(Control& c, Members<Control> rows, com::DISPID id, std::uint16_t kind,
    com::Arguments& args, com::Variant* result)
{
    const Member<Control>* m = findRow<Control>(rows, id);
    if (!m)
        return com::DISP_E_MEMBERNOTFOUND;
    if (kind == com::DISPATCH_PROPERTYGET && m->get) {
        *result = m->get(c);
        return com::S_OK;
    }
    if ((kind & (com::DISPATCH_PROPERTYPUT | com::DISPATCH_PROPERTYPUTREF)) && m->put) {
        putMember(c, *m, args[0]);
        return com::S_OK;
    }
    if (m->call)
        return m->call(c, args, result);
    return com::DISP_E_MEMBERNOTFOUND;
}

} // namespace cvocx
