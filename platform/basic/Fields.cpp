#include "platform/basic/Fields.h"

namespace basic {

namespace {
    bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }
    bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

    // Steps over one delimiter at i (a comma, or a line break of one or two characters); returns
    // whether it was a comma.
    bool skipDelimiter(QStringView t, qsizetype& i)
    {
        if (i >= t.size())
            return false;
        if (t[i] == u',') {
            ++i;
            return true;
        }
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n')
            ++i;
        ++i;
        return false;
    }
}

QStringList ReadFields(QStringView t)
{
    QStringList fields;
    qsizetype i = 0;
    bool afterComma = false;
    for (;;) {
        qsizetype rest = i;
        while (rest < t.size() && (isBlank(t[rest]) || isLineBreak(t[rest])))
            ++rest;
        if (rest >= t.size()) {
            if (afterComma)
                fields.append(QString());
            return fields;
        }
        while (i < t.size() && isBlank(t[i]))
            ++i;
        QString field;
        if (t[i] == u'"') {
            const qsizetype close = t.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? t.size() : close;
            field = t.mid(i + 1, end - i - 1).toString();
            i = close < 0 ? t.size() : close + 1;
            // Anything between the closing quote and the next delimiter is dropped.
            while (i < t.size() && t[i] != u',' && !isLineBreak(t[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < t.size() && t[i] != u',' && !isLineBreak(t[i]))
                ++i;
            qsizetype end = i;
            while (end > start && isBlank(t[end - 1]))
                --end;
            field = t.mid(start, end - start).toString();
        }
        fields.append(field);
        afterComma = skipDelimiter(t, i);
    }
}

} // namespace basic
