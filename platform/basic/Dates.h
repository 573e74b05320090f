#pragma once
// Dates as the program keeps them: whole days between two dates, a date text that reads back as
// the same date in every locale, and today's date from a clock that tests can replace.
#include <QDate>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace basic {

// The date a text that is not a date stands for (30 December 1899).
QDate ZeroDate();

// Whole days from `from` to `to`: positive when `to` is later.
qint64 DaysBetween(const QDate& from, const QDate& to);

// The date as text with a four-digit year ("2026-12-12"), independent of the locale.
QString DateText(const QDate& date);

// The date that DateText wrote; nothing for any other text, an invalid or an empty one.
std::optional<QDate> DateValue(QStringView text);

// Today's date; a test may replace the clock (an empty function restores the system clock).
QDate Today();
void setClockForTests(std::function<QDate()> clock);

} // namespace basic
