/*
 * Converts a 128-bit identity between its text and its 16-byte form. parse and toString handle the
 * text, while bytes and fromBytes handle the memory layout, with the first three fields stored
 * little-endian.
 */
#include "platform/com/Guid.h"

#include <QRegularExpression>
#include <QtEndian>

namespace com {

std::optional<Guid> Guid::parse(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\{?([0-9a-fA-F]{8})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-([0-9a-fA-F]{4})-(["
                       "0-9a-fA-F]{12})\\}?$"));
    const QString t = text.trimmed();
    const auto m = re.match(t);
    // The regex makes each brace optional on its own, so this check rejects text with just one
    // brace, such as "XXXXXXXX-...}".
    if (!m.hasMatch() || t.startsWith(u'{') != t.endsWith(u'}'))
        return std::nullopt;
    Guid g;
    g.data1 = m.captured(1).toUInt(nullptr, 16);
    g.data2 = std::uint16_t(m.captured(2).toUInt(nullptr, 16));
    g.data3 = std::uint16_t(m.captured(3).toUInt(nullptr, 16));
    // Groups four and five hold 4 and 12 digits; together they make 16 hex digits, read as the
    // eight bytes of data4.
    const QString rest = m.captured(4) + m.captured(5);
    for (int i = 0; i < 8; ++i)
        g.data4[i] = std::uint8_t(rest.mid(2 * i, 2).toUInt(nullptr, 16));
    return g;
}

QString Guid::toString() const
{
    // Written digit by digit: class records are looked up by this text at every creation.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The 38 characters are 32 digits, 4 hyphens and 2 braces. The string is pre-filled with '-',
    // so each bare ++at skips over a hyphen that is already in place.
    QString s(38, u'-');
    int at = 0;
    const auto put = [&](std::uint32_t value, int digits) {
        for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
            s[at++] = QLatin1Char(kDigits[(value >> shift) & 0xF]);
    };
    s[at++] = u'{';
    put(data1, 8);
    ++at;
    put(data2, 4);
    ++at;
    put(data3, 4);
    ++at;
    for (int i = 0; i < 8; ++i) {
        // The hyphen between data4[1] and data4[2].
        if (i == 2)
            ++at;
        put(data4[std::size_t(i)], 2);
    }
    s[at] = u'}';
    return s;
}

QByteArray Guid::bytes() const
{
    QByteArray b(16, '\0');
    // Little-endian order: a data1 of 0x12345678 becomes the bytes 78 56 34 12.
    qToLittleEndian(data1, b.data());
    qToLittleEndian(data2, b.data() + 4);
    qToLittleEndian(data3, b.data() + 6);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = char(data4[i]);
    return b;
}

std::optional<Guid> Guid::fromBytes(const QByteArray& b)
{
    // Any other size yields no Guid.
    if (b.size() != 16)
        return std::nullopt;
    Guid g;
    g.data1 = qFromLittleEndian<std::uint32_t>(b.constData());
    g.data2 = qFromLittleEndian<std::uint16_t>(b.constData() + 4);
    g.data3 = qFromLittleEndian<std::uint16_t>(b.constData() + 6);
    for (int i = 0; i < 8; ++i)
        g.data4[i] = std::uint8_t(b[8 + i]);
    return g;
}

} // namespace com
