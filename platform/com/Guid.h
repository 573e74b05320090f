#pragma once
// A 128-bit class or interface identity: text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" and its
// 16-byte memory layout (first three fields little-endian, the last eight bytes as written).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace com {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4 {};

    // Accepts the text with or without braces, without regard to case.
    static std::optional<Guid> parse(const QString& text);
    // Upper-case text in braces.
    QString toString() const;
    // The 16 bytes as they lie in memory.
    QByteArray bytes() const;
    static std::optional<Guid> fromBytes(const QByteArray& bytes);
    bool isNull() const { return *this == Guid {}; }

    friend constexpr bool operator==(const Guid&, const Guid&) = default;
};

namespace detail {
    consteval std::uint32_t hexDigit(char c)
    {
        return c >= '0' && c <= '9' ? std::uint32_t(c - '0')
            : c >= 'a' && c <= 'f'  ? std::uint32_t(c - 'a' + 10)
            : c >= 'A' && c <= 'F'  ? std::uint32_t(c - 'A' + 10)
                                    : throw "not a hex digit";
    }
    consteval std::uint32_t hexField(const char* s, int digits)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < digits; ++i)
            v = v << 4 | hexDigit(s[i]);
        return v;
    }
}

// A GUID written in the source, checked at compile time: guid("{6B8DF25F-...}").
consteval Guid guid(const char (&s)[39])
{
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "malformed GUID";
    Guid g;
    g.data1 = detail::hexField(s + 1, 8);
    g.data2 = std::uint16_t(detail::hexField(s + 10, 4));
    g.data3 = std::uint16_t(detail::hexField(s + 15, 4));
    g.data4[0] = std::uint8_t(detail::hexField(s + 20, 2));
    g.data4[1] = std::uint8_t(detail::hexField(s + 22, 2));
    for (int i = 0; i < 6; ++i)
        g.data4[2 + i] = std::uint8_t(detail::hexField(s + 25 + 2 * i, 2));
    return g;
}

} // namespace com
