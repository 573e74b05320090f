#pragma once
// The tab strip's caption list: captions separated by ",", by a line break (CR LF) or by "-"
// directly followed by a line break; spaces at either end of a caption dropped.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace cvocx::pages {

// The list with every separator turned into ",", trimmed of spaces at both ends.
QString NormaliseTabList(const QString& sText);

// The number of captions: 0 for an empty list, otherwise the separators + 1.
std::int32_t StrFieldCount(const QString& sText);

// Field Index (from 1) of sText split at the one character sDelim, compared exactly; the text
// "0" when there is no such field.
QString StrField(const QString& sText, QChar sDelim, std::int32_t Index);

// The captions of the list in order, each as the list gives it (not yet trimmed).
QStringList TabCaptions(const QString& sText);

// Spaces (and only spaces) dropped at both ends.
QString TrimSpaces(const QString& s);

} // namespace cvocx::pages
