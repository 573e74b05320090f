/*
 * Builds subject file paths under the program folder and sorts word files by language tag. It uses
 * only the names passed in and the two fixed tags.
 */
#include "shell/WordFiles.h"

#include "platform/forms/Paths.h"

namespace wordfiles {

namespace {
    const QString kTagUk = QStringLiteral(" type_uk");
    const QString kTagUs = QStringLiteral(" type_us");

    // Names taken from file names are joined to a folder, never followed as paths.
    bool leavesFolder(const QString& name)
    {
        return name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u"..";
    }
}

QString SubjectFolder(const QString& subject)
{
    return forms::appPath(QStringLiteral("\\files\\") + subject);
}

QString SubjectFile(const QString& subject, const QString& fileName)
{
    if (fileName.isEmpty() || leavesFolder(fileName))
        return QString();
    return forms::resolveNoCase(SubjectFolder(subject) + u'/' + fileName);
}

QString WordSoundPath(const QString& subject, const QString& word)
{
    // This check comes before ".eda" is appended: a word of ".." would become "...eda", which
    // SubjectFile no longer sees as leaving the folder.
    if (leavesFolder(word))
        return QString();
    return SubjectFile(subject, word + QStringLiteral(".eda"));
}

bool FitsLanguage(const QString& name, const QString& language)
{
    const bool british = language == QStringLiteral("BRITISH");
    const QString& own = british ? kTagUk : kTagUs;
    const QString& other = british ? kTagUs : kTagUk;
    // Tags match case-sensitively. With "AMERICAN", "cat type_uk" holds only the other tag and
    // fails, while "cat TYPE_UK" holds neither and fits.
    if (name.contains(own, Qt::CaseSensitive))
        return true;
    return !name.contains(other, Qt::CaseSensitive);
}

} // namespace wordfiles
