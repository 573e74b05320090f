/*
 * Turns a link's protocol and address into a verb and URL for the desktop, and opens URLs through
 * QDesktopServices. MapLink tries the cases in order: http, mailto, an address that already
 * carries a known scheme, files, and finally protocol plus address.
 */
#include "platform/web/Links.h"

#include <QDesktopServices>
#include <QDir>

namespace web {

namespace {
    const QString kOpen = QStringLiteral("OPEN");

    std::optional<LinkTarget> target(const QString& verb, const QString& text)
    {
        const QUrl url(text.trimmed(), QUrl::TolerantMode);
        if (!url.isValid() || url.scheme().isEmpty())
            return std::nullopt;
        return LinkTarget { verb, url };
    }

    bool hasScheme(const QString& address)
    {
        static const QStringList schemes = { QStringLiteral("http://"), QStringLiteral("mailto:"),
            QStringLiteral("news:"), QStringLiteral("ftp:"), QStringLiteral("https:") };
        const QString lower = address.toLower();
        for (const QString& s : schemes)
            if (lower.contains(s))
                return true;
        return false;
    }
}

std::optional<LinkTarget> MapLink(
    const QString& protocol, const QString& address, const QString& folder)
{
    if (address.isEmpty())
        return std::nullopt;
    // An empty protocol means a file.
    const QString proto = protocol.isEmpty() ? QStringLiteral("file://") : protocol;

    if (proto == u"http://") {
        // A bare host name ("www.example.com/page") still needs its scheme to be opened.
        const QUrl given(address.trimmed(), QUrl::TolerantMode);
        if (given.scheme().isEmpty())
            return target(kOpen, proto + address.trimmed());
        return target(kOpen, address);
    }
    if (proto == u"mailto:") {
        if (address.trimmed().startsWith(proto, Qt::CaseInsensitive))
            return target(kOpen, address);
        return target(kOpen, proto + address.trimmed());
    }
    if (hasScheme(address))
        return target(kOpen, address);
    // Only the file protocol is compared without regard to case; http and mailto must match
    // exactly.
    if (proto.compare(u"file://", Qt::CaseInsensitive) == 0) {
        // The layouts write paths with backslashes; a relative name is taken from folder.
        QString path = address.trimmed();
        path.replace(u'\\', u'/');
        // In folder "/x", "docs\a.htm" becomes "/x/docs/a.htm". File targets get an empty verb.
        if (QDir::isRelativePath(path))
            path = QDir(folder).absoluteFilePath(path);
        return LinkTarget { QString(), QUrl::fromLocalFile(QDir::cleanPath(path)) };
    }
    return target(QString(), proto + address);
}

bool OpenLink(const QUrl& url) { return QDesktopServices::openUrl(url); }

} // namespace web
