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
    if (!m.hasMatch() || t.startsWith(u'{') != t.endsWith(u'}'))
        return std::nullopt;
    Guid g;
    g.data1 = m.captured(1).toUInt(nullptr, 16);
    g.data2 = std::uint16_t(m.captured(2).toUInt(nullptr, 16));
    g.data3 = std::uint16_t(m.captured(3).toUInt(nullptr, 16));
    const QString rest = m.captured(4) + m.captured(5);
    for (int i = 0; i < 8; ++i)
        g.data4[i] = std::uint8_t(rest.mid(2 * i, 2).toUInt(nullptr, 16));
    return g;
}

QString Guid::toString() const
{
    QString s = QStringLiteral("{%1-%2-%3-")
                    .arg(data1, 8, 16, QLatin1Char('0'))
                    .arg(data2, 4, 16, QLatin1Char('0'))
                    .arg(data3, 4, 16, QLatin1Char('0'));
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            s += u'-';
        s += QStringLiteral("%1").arg(data4[i], 2, 16, QLatin1Char('0'));
    }
    s += u'}';
    return s.toUpper();
}

QByteArray Guid::bytes() const
{
    QByteArray b(16, '\0');
    qToLittleEndian(data1, b.data());
    qToLittleEndian(data2, b.data() + 4);
    qToLittleEndian(data3, b.data() + 6);
    for (int i = 0; i < 8; ++i)
        b[8 + i] = char(data4[i]);
    return b;
}

std::optional<Guid> Guid::fromBytes(const QByteArray& b)
{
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
