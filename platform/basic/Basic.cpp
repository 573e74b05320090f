/*
 * Implements the runtime's number conversions on doubles and QString. Val wraps CheckedVal, which
 * copies the leading number into a buffer and parses it; the other functions work on their own.
 */
#include "platform/basic/Basic.h"

#include <cmath>
#include <limits>

namespace basic {

namespace {
    bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
}

double Val(QStringView text) { return CheckedVal(text).value_or(0.0); }

std::optional<double> CheckedVal(QStringView text)
{
    QString digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    // Blanks are skipped anywhere, not only in front, so " 1 2" collects "12". A sign counts only
    // before any digit or point, so "1-2" stops at the "-" and gives 1.
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if (!seenDigit && !seenPoint && !seenSign && (c == u'-' || c == u'+')) {
            seenSign = true;
            digits += c;
        } else if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            digits += c;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            digits += c;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0.0;
    bool ok = false;
    const double v = digits.toDouble(&ok); // QString::toDouble is always in the C locale
    if (std::isinf(v))
        return std::nullopt; // an overflow
    return ok ? v : 0.0;
}

std::int32_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    const double r = std::nearbyint(value); // the default rounding mode sends halves to even
    // Saturation is tested after rounding: 3e9 rounds to 3e9, which is at least hi, so the result
    // is INT32_MAX and the cast is never reached.
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

double Int(double value) { return std::floor(value); }

QString NumberText(double value)
{
    // Whole numbers below 1e15 go through long long and print without a point (1230.0 gives
    // "1230"). Others get 15 significant digits: 7.5 gives "7.5" and 1e20 gives "1e+20".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15);
}

bool IsNumeric(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == u'+')
        ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i].isDigit() && t[i].unicode() < 128)
            digit = true;
        else if (t[i] == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace basic
