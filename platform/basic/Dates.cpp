#include "platform/basic/Dates.h"

namespace basic {

namespace {
    std::function<QDate()>& clock()
    {
        static std::function<QDate()> c;
        return c;
    }
}

QDate ZeroDate() { return QDate(1899, 12, 30); }

qint64 DaysBetween(const QDate& from, const QDate& to) { return from.daysTo(to); }

QString DateText(const QDate& date) { return date.toString(Qt::ISODate); }

std::optional<QDate> DateValue(QStringView text)
{
    const QStringView t = text.trimmed();
    // Exactly yyyy-MM-dd: a text with a two-digit year or a time is not one of ours.
    if (t.size() != 10)
        return std::nullopt;
    const QDate d = QDate::fromString(t.toString(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate Today() { return clock() ? clock()() : QDate::currentDate(); }

void setClockForTests(std::function<QDate()> c) { clock() = std::move(c); }

} // namespace basic
