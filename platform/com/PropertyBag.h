#pragma once
// Property bags: the named, typed settings a container stores for each of its controls.
// Keys compare without regard to case and keep the case of their first write; a later write of
// a key replaces its value in place; the order of first writes is kept.
#include "platform/com/Variant.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace com {

struct IPropertyBag : IUnknown {
    static constexpr Guid iid = guid("{55272A00-42CB-11CE-8135-00AA004BB851}");
    // E_INVALIDARG when the bag holds no such key.
    virtual HRESULT Read(const QString& name, Variant* value) = 0;
    virtual HRESULT Write(const QString& name, const Variant& value) = 0;

protected:
    ~IPropertyBag() = default;
};

// The bag as a value, as a container keeps it in its layout.
class PropertyBag {
public:
    PropertyBag() = default;
    PropertyBag(std::initializer_list<std::pair<QString, Variant>> entries);

    std::optional<Variant> value(const QString& key) const;
    bool contains(const QString& key) const { return find(key) >= 0; }
    void set(const QString& key, const Variant& value);
    bool remove(const QString& key);
    const std::vector<std::pair<QString, Variant>>& entries() const { return items; }
    int size() const { return int(items.size()); }

    // The interface a control reads and writes this bag through; valid while the bag lives.
    ComPtr<IPropertyBag> object();

private:
    int find(const QString& key) const;
    std::vector<std::pair<QString, Variant>> items;
};

// A control's read, converted to type: the stored value, or def when the key is missing. Nothing
// when the value (or the default) doesn't convert, so the caller keeps its field as it was.
std::optional<Variant> ReadProperty(
    IPropertyBag* bag, const QString& name, const Variant& def, VarType type);
// A control's write: stores nothing when a default is named and the value equals it.
void WriteProperty(IPropertyBag* bag, const QString& name, const Variant& value,
    const std::optional<Variant>& def = std::nullopt);

} // namespace com
