/*
 * Parses the tab strip's caption list. NormaliseTabList turns every separator into a comma and
 * trims spaces. StrFieldCount and TabCaptions both work from that normalised text, while StrField
 * splits raw text at a single delimiter.
 */
#include "controls/pages/TabList.h"

namespace cvocx::pages {

QString TrimSpaces(const QString& s)
{
    qsizetype first = 0, last = s.size();
    while (first < last && s[first] == u' ')
        ++first;
    while (last > first && s[last - 1] == u' ')
        --last;
    return s.mid(first, last - first);
}

QString NormaliseTabList(const QString& sText)
{
    QString t = sText;
    // The "-" plus line-break form is replaced first; the later plain CR LF pass would otherwise
    // leave "-," behind.
    t.replace(QStringLiteral("-\r\n"), QStringLiteral(","));
    t = TrimSpaces(t);
    t.replace(QStringLiteral("\r\n"), QStringLiteral(","));
    return TrimSpaces(t);
}

std::int32_t StrFieldCount(const QString& sText)
{
    const QString t = NormaliseTabList(sText);
    if (t.isEmpty())
        return 0;
    // Empty normalised text counts as 0 rather than 1; "a,b" gives 2.
    return std::int32_t(t.count(u',')) + 1;
}

QString StrField(const QString& sText, QChar sDelim, std::int32_t Index)
{
    QString result = QStringLiteral("0");
    qsizetype start = 0;
    std::int64_t count = 0;
    for (qsizetype pos = 0; pos < sText.size(); ++pos) {
        if (sText[pos] != sDelim)
            continue;
        ++count;
        // Tracing "a,b,c" with Index 2: the first comma sets start to 2, and the second returns
        // "b". For Index 1, start stays 0.
        if (count == std::int64_t(Index) - 1)
            start = pos + 1;
        else if (count == Index)
            return sText.mid(start, pos - start);
    }
    // The last field runs to the end of the text. An Index of 0 or below, or beyond the field
    // count, leaves "0".
    if (count == std::int64_t(Index) - 1)
        result = sText.mid(start);
    return result;
}

QStringList TabCaptions(const QString& sText)
{
    const QString t = NormaliseTabList(sText);
    if (t.isEmpty())
        return {};
    // Counting and taking use the same separators, so every counted field exists.
    return t.split(u',');
}

} // namespace cvocx::pages
