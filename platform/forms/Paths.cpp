/*
 * Maps paths to existing entries without regard to case. programFolder returns the folder a test
 * set, else the application's directory; appPath joins a backslash path below it and passes it to
 * resolveNoCase, which walks one component at a time, swapping each missing one for a
 * case-insensitive match in its directory.
 */
#include "platform/forms/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace forms {

namespace {
    QString& testFolder()
    {
        static QString f;
        return f;
    }
}

QString programFolder()
{
    if (!testFolder().isEmpty())
        return testFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTests(const QString& folder) { testFolder() = folder; }

QString resolveNoCase(const QString& path)
{
    // A name on this system may hold a "\": a path that exists as written is that path.
    if (!path.isEmpty() && QFileInfo::exists(path))
        return path;
    QString p = QDir::fromNativeSeparators(path);
    p.replace(u'\\', u'/');
    if (p.isEmpty() || QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString result = absolute ? QStringLiteral("") : QString();
    bool matching = true;
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString chosen = part;
        // "." and ".." are kept as written; once a component has no match, matching stays false
        // and the remaining components are copied unchanged.
        if (matching && part != u"." && part != u"..") {
            QDir dir(current);
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries = dir.entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                auto it = std::find_if(entries.begin(), entries.end(),
                    [&](const QString& e) { return e.compare(part, Qt::CaseInsensitive) == 0; });
                if (it != entries.end())
                    chosen = *it;
                else
                    matching = false;
            }
        }
        current = QDir(current).filePath(chosen);
        // A relative result starts at its first component; an absolute one starts empty and gains
        // "/" before each part, so "/home/x" builds "/home" then "/home/x".
        result = (i == 0 && !absolute) ? chosen : result + u'/' + chosen;
    }
    return result;
}

QString appPath(const QString& relative)
{
    QString r = relative;
    r.replace(u'\\', u'/');
    // Leading separators are stripped so the join below gives one "/" after the folder.
    while (r.startsWith(u'/'))
        r.remove(0, 1);
    return resolveNoCase(programFolder() + u'/' + r);
}

} // namespace forms
