#include "platform/com/Variant.h"

#include <cmath>
#include <limits>

namespace com {

namespace {
    // A font object stands for a whole font: a widget given it takes none of its parent's.
    QFont wholeFont(QFont f)
    {
        // Marking every property as resolved stops a widget from filling unset properties from its
        // parent's font.
        f.setResolveMask(QFont::AllPropertiesResolved);
        return f;
    }

    class FontObject final : public RefCounted<IFontObject> {
    public:
        FontObject(const QFont& f, std::function<void(const QFont&)> changed)
            : f(wholeFont(f))
            , changed(std::move(changed))
        {
        }
        HRESULT QueryInterface(const Guid& iid, void** out) override
        {
            return queryInterfaces<IFontObject>(this, iid, out);
        }
        QFont font() const override { return f; }
        void setFont(const QFont& font) override
        {
            f = wholeFont(font);
            // The callback runs only when one was given, and it receives the stored whole font
            // rather than the argument.
            if (changed)
                changed(f);
        }

    private:
        QFont f;
        std::function<void(const QFont&)> changed;
    };

    class PictureObject final : public RefCounted<IPictureObject> {
    public:
        explicit PictureObject(const QPixmap& p)
            : p(p)
        {
        }
        HRESULT QueryInterface(const Guid& iid, void** out) override
        {
            return queryInterfaces<IPictureObject>(this, iid, out);
        }
        QPixmap picture() const override { return p; }

    private:
        QPixmap p;
    };

    std::optional<double> parseNumber(const QString& s)
    {
        const QString t = s.trimmed();
        if (t.isEmpty())
            return std::nullopt;
        // After the &H prefix the rest is parsed as base 16, so "&H10" gives 16. A value wider
        // than 32 bits is refused rather than wrapped.
        if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
            bool ok = false;
            const qulonglong u = t.mid(2).toULongLong(&ok, 16);
            if (!ok || u > 0xFFFFFFFFull)
                return std::nullopt;
            // Hexadecimal text names a 32-bit pattern (&HFFFFFFFF is -1).
            return double(std::int32_t(std::uint32_t(u)));
        }
        bool ok = false;
        const double d = t.toDouble(&ok);
        // Non-finite results are refused, so every number this returns is finite.
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return d;
    }

    std::optional<double> asNumber(const Variant& x)
    {
        switch (x.type()) {
        case VarType::Empty:
            return 0.0;
        case VarType::BStr: {
            const QString s = *x.toText();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return -1.0;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return 0.0;
            return parseNumber(s);
        }
        default:
            return x.toDouble();
        }
    }

    // Rounds half to even into [lo, hi], or nothing when out of range. A NaN or an infinity is
    // out of every range (NaN would pass both comparisons and make the cast undefined).
    std::optional<double> roundInto(std::optional<double> d, double lo, double hi)
    {
        if (!d || !std::isfinite(*d))
            return std::nullopt;
        // For example, 2.5 gives 2 and 3.5 gives 4.
        const double r = std::nearbyint(*d); // default rounding mode: half to even
        // The range check runs on the rounded value, so 32767.4 fits an I2, while 32767.5 rounds
        // to 32768 and is refused.
        if (r < lo || r > hi)
            return std::nullopt;
        return r;
    }
}

ComPtr<IFontObject> makeFontObject(const QFont& font, std::function<void(const QFont&)> changed)
{
    return ComPtr<IFontObject>::adopt(new FontObject(font, std::move(changed)));
}

ComPtr<IPictureObject> makePictureObject(const QPixmap& picture)
{
    return ComPtr<IPictureObject>::adopt(new PictureObject(picture));
}

VarType Variant::type() const
{
    // The order must match the alternatives of the std::variant member, because index() selects
    // the tag: index 0 (monostate) is Empty and index 10 (Variant*) is ByRef.
    constexpr VarType kinds[]
        = { VarType::Empty, VarType::Bool, VarType::I2, VarType::I4, VarType::R4, VarType::R8,
              VarType::UI1, VarType::BStr, VarType::Font, VarType::Picture, VarType::ByRef };
    return kinds[v.index()];
}

const Variant& Variant::deref() const
{
    const Variant* x = this;
    // Follows at most 8 references, so a cycle ends instead of looping. A null reference, or a
    // longer chain, ends on a Variant that is still a reference, and every conversion refuses it.
    for (int depth = 0; x->isByRef() && depth < 8; ++depth) {
        const Variant* next = std::get<Variant*>(x->v);
        if (!next)
            break;
        x = next;
    }
    return *x;
}

void Variant::assign(const Variant& value)
{
    // Writes the dereferenced value into the target, recursing so that a chain of references
    // reaches its end. A null reference drops the write, and the reference itself is never
    // replaced.
    if (isByRef()) {
        if (Variant* target = std::get<Variant*>(v))
            target->assign(value.deref());
        return;
    }
    *this = value.deref();
}

std::optional<bool> Variant::toBool() const
{
    const Variant& x = deref();
    // A stored Boolean is returned as it is. Objects and an unresolved reference have no Boolean
    // value. Anything else is true when its number is non-zero: text "0" is false, "2" is true and
    // "abc" gives nothing.
    if (const bool* b = std::get_if<bool>(&x.v))
        return *b;
    if (x.type() == VarType::Font || x.type() == VarType::Picture || x.isByRef())
        return std::nullopt;
    const auto d = asNumber(x);
    if (!d)
        return std::nullopt;
    return *d != 0.0;
}

std::optional<double> Variant::toDouble() const
{
    const Variant& x = deref();
    return std::visit(
        [&](const auto& a) -> std::optional<double> {
            using T = std::decay_t<decltype(a)>;
            // True becomes -1, so a Boolean converts to the integer -1 and compares equal to it.
            if constexpr (std::is_same_v<T, bool>)
                return a ? -1.0 : 0.0;
            else if constexpr (std::is_arithmetic_v<T>)
                return double(a);
            else if constexpr (std::is_same_v<T, std::monostate>)
                return 0.0;
            else if constexpr (std::is_same_v<T, QString>)
                return asNumber(x);
            else
                return std::nullopt;
        },
        x.v);
}

std::optional<float> Variant::toFloat() const
{
    const auto d = toDouble();
    // A magnitude above the largest float is refused rather than becoming infinity.
    if (!d || std::abs(*d) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(*d);
}

std::optional<std::int32_t> Variant::toInt32() const
{
    // For example, 2147483647.4 converts to 2147483647, while 2147483647.5 rounds to 2147483648,
    // falls outside the range and gives nothing.
    const auto r = roundInto(toDouble(), -2147483648.0, 2147483647.0);
    return r ? std::optional<std::int32_t>(std::int32_t(*r)) : std::nullopt;
}

std::optional<std::int16_t> Variant::toInt16() const
{
    const auto r = roundInto(toDouble(), -32768.0, 32767.0);
    return r ? std::optional<std::int16_t>(std::int16_t(*r)) : std::nullopt;
}

std::optional<std::uint8_t> Variant::toByte() const
{
    const auto r = roundInto(toDouble(), 0.0, 255.0);
    // Negative values are refused, not wrapped, so -1 gives nothing. -0.4 rounds to -0, which
    // passes the range check and gives 0.
    return r ? std::optional<std::uint8_t>(std::uint8_t(*r)) : std::nullopt;
}

std::optional<QString> Variant::toText() const
{
    const Variant& x = deref();
    return std::visit(
        [](const auto& a) -> std::optional<QString> {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, QString>)
                return a;
            else if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else if constexpr (std::is_same_v<T, bool>)
                return a ? QStringLiteral("True") : QStringLiteral("False");
            else if constexpr (std::is_floating_point_v<T>)
                return QString::number(a, 'g', std::is_same_v<T, float> ? 7 : 15);
            else if constexpr (std::is_arithmetic_v<T>)
                return QString::number(a);
            else
                return std::nullopt;
        },
        x.v);
}

ComPtr<IFontObject> Variant::toFont() const
{
    const Variant& x = deref();
    if (const auto* f = std::get_if<ComPtr<IFontObject>>(&x.v))
        return *f;
    return {};
}

ComPtr<IPictureObject> Variant::toPicture() const
{
    const Variant& x = deref();
    if (const auto* p = std::get_if<ComPtr<IPictureObject>>(&x.v))
        return *p;
    return {};
}

std::optional<Variant> Variant::changeType(VarType t) const
{
    // A value becomes a Variant of exactly its C++ type, so toInt16's result becomes an I2
    // Variant.
    auto wrap = [](const auto& o) -> std::optional<Variant> {
        if (!o)
            return std::nullopt;
        return Variant(*o);
    };
    switch (t) {
    // Conversion to Empty always succeeds and drops the value.
    case VarType::Empty:
        return Variant();
    case VarType::Bool:
        return wrap(toBool());
    case VarType::I2:
        return wrap(toInt16());
    case VarType::I4:
        return wrap(toInt32());
    case VarType::R4:
        return wrap(toFloat());
    case VarType::R8:
        return wrap(toDouble());
    case VarType::UI1:
        return wrap(toByte());
    case VarType::BStr:
        return wrap(toText());
    // An object converts only from an object of the same kind, and a null object pointer counts as
    // no value.
    case VarType::Font:
        if (auto f = toFont())
            return Variant(f);
        return std::nullopt;
    case VarType::Picture:
        if (auto p = toPicture())
            return Variant(p);
        return std::nullopt;
    // No value can be made into a reference, so ByRef gives nothing.
    case VarType::ByRef:
        break;
    }
    return std::nullopt;
}

bool operator==(const Variant& a0, const Variant& b0)
{
    const Variant& a = a0.deref();
    const Variant& b = b0.deref();
    const VarType ta = a.type();
    const VarType tb = b.type();
    // When either side is an object, both must be the same kind and the same pointer, so a font
    // never equals a number or a picture.
    if (ta == VarType::Font || tb == VarType::Font)
        return ta == tb && a.toFont() == b.toFont();
    if (ta == VarType::Picture || tb == VarType::Picture)
        return ta == tb && a.toPicture() == b.toPicture();
    // Text compares exactly, case included, so "abc" and "ABC" are unequal.
    if (ta == VarType::BStr && tb == VarType::BStr)
        return *a.toText() == *b.toText();
    if (ta == VarType::BStr || tb == VarType::BStr) {
        // Text against a number or Boolean compares as numbers.
        const auto x = a.toDouble();
        const auto y = b.toDouble();
        // For example, "5" equals the integer 5, and "True" equals Boolean true because both are
        // -1. Text that doesn't parse equals nothing.
        return x && y && *x == *y;
    }
    // The remaining pairs compare as doubles: Empty equals 0 and false, and I2 3 equals R8 3.0.
    const auto x = a.toDouble();
    const auto y = b.toDouble();
    return x && y && *x == *y;
}

} // namespace com
