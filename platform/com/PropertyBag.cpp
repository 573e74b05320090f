/*
 * Keeps a control's named settings as a vector of key/value pairs, searched in order without
 * regard to case. It hands that store to controls through a reference-counted IPropertyBag object
 * whose Read and Write forward to it. set stores value.deref(), the value a reference points at,
 * not the reference itself. ReadProperty and WriteProperty work on the interface side: a read
 * falls back to a default and converts, and a write skips a value equal to its default.
 */
#include "platform/com/PropertyBag.h"

namespace com {

namespace {
    // Holds a reference to the bag, not a copy, so writes through the interface land in the
    // owner's PropertyBag; the bag must outlive every reference to this object.
    class BagObject final : public RefCounted<IPropertyBag> {
    public:
        explicit BagObject(PropertyBag& bag)
            : bag(bag)
        {
        }
        HRESULT QueryInterface(const Guid& iid, void** out) override
        {
            return queryInterfaces<IPropertyBag>(this, iid, out);
        }
        HRESULT Read(const QString& name, Variant* value) override
        {
            if (!value)
                return E_POINTER;
            const auto v = bag.value(name);
            // A missing key gives E_INVALIDARG, which ReadProperty treats as a failure and answers
            // with its default.
            if (!v)
                return E_INVALIDARG;
            *value = *v;
            return S_OK;
        }
        HRESULT Write(const QString& name, const Variant& value) override
        {
            // An empty name or a by-reference value is refused here, so Write never hands a
            // reference to set.
            if (name.isEmpty() || value.isByRef())
                return E_INVALIDARG;
            bag.set(name, value);
            return S_OK;
        }

    private:
        PropertyBag& bag;
    };
}

// Goes through set, so keys repeated in any case collapse: {{"A",1},{"a",2}} leaves one entry, A =
// 2.
PropertyBag::PropertyBag(std::initializer_list<std::pair<QString, Variant>> entries)
{
    for (const auto& [k, v] : entries)
        set(k, v);
}

int PropertyBag::find(const QString& key) const
{
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

std::optional<Variant> PropertyBag::value(const QString& key) const
{
    const int i = find(key);
    if (i < 0)
        return std::nullopt;
    return items[i].second;
}

void PropertyBag::set(const QString& key, const Variant& value)
{
    const int i = find(key);
    // Only the value is replaced, so the key keeps its first spelling and its position.
    if (i >= 0)
        items[i].second = value.deref();
    else
        items.emplace_back(key, value.deref());
}

bool PropertyBag::remove(const QString& key)
{
    const int i = find(key);
    if (i < 0)
        return false;
    items.erase(items.begin() + i);
    return true;
}

ComPtr<IPropertyBag> PropertyBag::object()
{
    // RefCounted starts the count at 1, and adopt takes that reference over without adding
    // another.
    return ComPtr<IPropertyBag>::adopt(new BagObject(*this));
}

std::optional<Variant> ReadProperty(
    IPropertyBag* bag, const QString& name, const Variant& def, VarType type)
{
    Variant stored;
    // A null bag and a failed Read both fall back to def, and def is converted to type the same
    // way a stored value would be.
    if (!bag || FAILED(bag->Read(name, &stored)))
        return def.changeType(type);
    return stored.changeType(type);
}

void WriteProperty(
    IPropertyBag* bag, const QString& name, const Variant& value, const std::optional<Variant>& def)
{
    // A value equal to def under Variant's operator== is left out of the bag, for example text "5"
    // against an integer default of 5. Write's result is ignored.
    if (!bag || (def && value == *def))
        return;
    bag->Write(name, value);
}

} // namespace com
