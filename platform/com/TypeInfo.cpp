/*
 * Linear lookups over a type library's plain-data description: types by GUID or by
 * case-insensitive name, and members of one type by name or by dispatch id and kind. Each returns
 * the first match or null.
 */
#include "platform/com/TypeInfo.h"

namespace com {

const TypeDesc* TypeLibDesc::find(const Guid& guid) const
{
    for (const TypeDesc& t : types)
        if (t.guid == guid)
            return &t;
    return nullptr;
}

const TypeDesc* TypeLibDesc::find(const QString& name) const
{
    for (const TypeDesc& t : types)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const MemberDesc* findMember(const TypeDesc& type, const QString& name)
{
    for (const MemberDesc& m : type.members)
        if (m.name.compare(name, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

const MemberDesc* findMember(const TypeDesc& type, DISPID id, std::uint16_t kind)
{
    for (const MemberDesc& m : type.members)
        if (m.id == id && (m.kind & kind))
            return &m;
    return nullptr;
}

} // namespace com
