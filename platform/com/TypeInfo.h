#pragma once
// Type information as plain data: a library's interfaces with their members and dispatch ids,
// event interfaces, classes and enumerations, in the order the library declares them.
#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace com {

enum class TypeKind { Dispatch, CoClass, Enum };

// Flags of a type description.
enum TypeFlags : std::uint32_t {
    TYPEFLAG_FCANCREATE = 0x2,
    TYPEFLAG_FCONTROL = 0x20, // a class that is a control
    TYPEFLAG_FHIDDEN = 0x10,
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FNONEXTENSIBLE = 0x80,
    TYPEFLAG_FOLEAUTOMATION = 0x100,
    TYPEFLAG_FDISPATCHABLE = 0x1000,
};
inline constexpr std::uint32_t LIBFLAG_FCONTROL = 0x2;

struct ParamDesc {
    QString name;
    VarType type = VarType::Empty;
    bool byRef = false;
    // The enumeration of the library whose values it takes, by name; empty for none. The value
    // itself travels as type (a 32-bit integer).
    QString enumeration = {};
};

struct MemberDesc {
    QString name;
    DISPID id = 0;
    std::uint16_t kind = DISPATCH_METHOD; // one InvokeKind per entry (get and put apart)
    VarType type = VarType::Empty; // of the property, or the method's result
    std::vector<ParamDesc> params;
    QString help;
    QString enumeration = {}; // of the property or the result, as in ParamDesc
};

struct EnumValue {
    QString name;
    std::int32_t value = 0;
};

struct TypeDesc {
    QString name;
    TypeKind kind = TypeKind::Dispatch;
    Guid guid;
    std::uint32_t flags = 0;
    std::vector<MemberDesc> members; // members of an interface, events of an event interface
    std::vector<EnumValue> values; // of an enumeration
    Guid defaultInterface; // of a class
    Guid eventInterface; // of a class
};

struct TypeLibDesc {
    QString name;
    QString help;
    Guid libid;
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint32_t lcid = 0;
    std::uint32_t flags = 0;
    std::vector<TypeDesc> types;

    const TypeDesc* find(const Guid& guid) const;
    const TypeDesc* find(const QString& name) const;
};

// A member of an interface by name (without regard to case) or by id and kind.
const MemberDesc* findMember(const TypeDesc& type, const QString& name);
const MemberDesc* findMember(const TypeDesc& type, DISPID id, std::uint16_t kind);

} // namespace com
