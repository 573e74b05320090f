#pragma once
// The value that crosses a dispatch call, an event or a property bag: empty, Boolean, 16- and
// 32-bit integers, single, double, byte, text, a font or picture object, or a reference to
// another Variant (for event arguments that hand a value back).
//
// Conversions follow the automation rules: text "True"/"False" (any case) and numeric text
// convert to Booleans and numbers, a number converts to a Boolean as "not zero", True is -1, a
// fraction rounds half to even; a conversion that cannot be made gives nothing (a number out of
// the target's range, NaN and the infinities included).
#include "platform/com/Unknown.h"

#include <QFont>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace com {

// A font object: a font that a control and its host share by reference. It holds the whole
// font, so a widget given it takes nothing from its parent's font.
struct IFontObject : IUnknown {
    static constexpr Guid iid = guid("{3C9B1F62-5E0A-4D8B-9B1E-1C2A7F0D6E41}");
    virtual QFont font() const = 0;
    virtual void setFont(const QFont& f) = 0;

protected:
    ~IFontObject() = default;
};

// A picture object.
struct IPictureObject : IUnknown {
    static constexpr Guid iid = guid("{8E4D2A17-0B6C-4F3E-A5D9-72C81B3E9F05}");
    virtual QPixmap picture() const = 0;

protected:
    ~IPictureObject() = default;
};

// With changed, the object tells its maker of every change made through it (setFont), with the
// new font: a control hands out such an object to keep the font it shows in step with the host's
// changes. The maker must cope with a call after it has gone.
ComPtr<IFontObject> makeFontObject(
    const QFont& font, std::function<void(const QFont&)> changed = {});
ComPtr<IPictureObject> makePictureObject(const QPixmap& picture);

enum class VarType : std::uint16_t {
    Empty = 0,
    I2 = 2,
    I4 = 3,
    R4 = 4,
    R8 = 5,
    BStr = 8,
    Bool = 11,
    UI1 = 17,
    Font = 0x100, // our own tags for the two object kinds
    Picture = 0x101,
    ByRef = 0x4000,
};

class Variant {
public:
    Variant() = default;
    Variant(bool b)
        : v(b)
    {
    }
    Variant(std::int16_t i)
        : v(i)
    {
    }
    Variant(std::int32_t i)
        : v(i)
    {
    }
    Variant(float f)
        : v(f)
    {
    }
    Variant(double d)
        : v(d)
    {
    }
    Variant(std::uint8_t b)
        : v(b)
    {
    }
    Variant(const QString& s)
        : v(s)
    {
    }
    Variant(const char* s)
        : v(QString::fromUtf8(s))
    {
    }
    Variant(ComPtr<IFontObject> f)
        : v(std::move(f))
    {
    }
    Variant(ComPtr<IPictureObject> p)
        : v(std::move(p))
    {
    }
    // A by-reference argument: the callee may write through it.
    static Variant byRef(Variant* target)
    {
        Variant r;
        r.v = target;
        return r;
    }

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(v); }
    bool isByRef() const { return std::holds_alternative<Variant*>(v); }
    // The value itself, following a reference.
    const Variant& deref() const;
    // Writes through a reference, or replaces the value.
    void assign(const Variant& value);

    std::optional<bool> toBool() const;
    std::optional<std::int16_t> toInt16() const;
    std::optional<std::int32_t> toInt32() const;
    std::optional<std::uint8_t> toByte() const;
    std::optional<float> toFloat() const;
    std::optional<double> toDouble() const;
    std::optional<QString> toText() const;
    ComPtr<IFontObject> toFont() const;
    ComPtr<IPictureObject> toPicture() const;
    // The value converted to another type (not to ByRef).
    std::optional<Variant> changeType(VarType t) const;

    // Equality as a stored default is compared: numbers by value, text exactly, a Boolean as its
    // number, objects by identity; values that cannot be compared are unequal.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, float, double, std::uint8_t,
        QString, ComPtr<IFontObject>, ComPtr<IPictureObject>, Variant*>
        v;
};

} // namespace com
