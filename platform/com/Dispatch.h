#pragma once
// Late-bound calls by dispatch id or by name, and the sink that receives an object's events.
// Arguments are passed first to last (not reversed); a by-reference argument lets the callee
// hand a value back.
#include "platform/com/Variant.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace com {

using DISPID = std::int32_t;
using Arguments = std::vector<Variant>;

enum InvokeKind : std::uint16_t {
    DISPATCH_METHOD = 1,
    DISPATCH_PROPERTYGET = 2,
    DISPATCH_PROPERTYPUT = 4,
    DISPATCH_PROPERTYPUTREF = 8, // an object property set by reference (a font, a picture)
};

inline constexpr DISPID DISPID_UNKNOWN = -1;

struct IDispatch : IUnknown {
    static constexpr Guid iid = guid("{00020400-0000-0000-C000-000000000046}");
    // The id of a member, by name without regard to case; DISP_E_UNKNOWNNAME when there is none.
    virtual HRESULT GetIDOfName(const QString& name, DISPID* id) = 0;
    // DISP_E_MEMBERNOTFOUND for an id or a kind the object lacks (a put of a read-only
    // property), DISP_E_BADPARAMCOUNT, DISP_E_TYPEMISMATCH for an argument that doesn't convert.
    virtual HRESULT Invoke(DISPID id, std::uint16_t kind, Arguments& args, Variant* result) = 0;

protected:
    ~IDispatch() = default;
};

// Receives the events of one object.
struct IEventSink : IUnknown {
    static constexpr Guid iid = guid("{B0E5A3C4-7F21-4C9D-8E6A-2D1F09C4B7A3}");
    virtual HRESULT OnEvent(DISPID id, Arguments& args) = 0;

protected:
    ~IEventSink() = default;
};

} // namespace com
