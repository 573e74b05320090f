#pragma once
// The language runtime's number and text habits that the program's logic depends on.
//
// Failure convention of the whole code base: no exception crosses a procedure. A step that fails
// leaves what it would have set as it was, and the next step runs; functions report failure
// through std::optional, bool or a default that the caller names.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace basic {

// The leading number of a text: blanks are skipped, then an optional sign, digits, one "." and
// digits. Never locale-dependent; 0 when the text does not begin with a number ("12abc" is 12,
// "abc" is 0, " 7.10" is 7.1), and 0 too when the number is too large for a double (309 digits
// or more), which CheckedVal tells apart.
double Val(QStringView text);

// The leading number as Val reads it, or nothing when it is too large for a double: the runtime
// fails such a conversion rather than give a number. A number too small for a double is 0.
std::optional<double> CheckedVal(QStringView text);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); saturates at
// the 32-bit range.
std::int32_t RoundHalfEven(double value);

// The largest integer not above value (Int(-1.5) is -2).
double Int(double value);

// The decimal text of a number as the runtime writes it: no exponent for ordinary magnitudes,
// no trailing zeros, "." as the decimal separator ("1230", "7.5", "-15").
QString NumberText(double value);

// True when text is a number in the runtime's sense (blanks around, a sign, digits, one ".").
bool IsNumeric(QStringView text);

} // namespace basic
