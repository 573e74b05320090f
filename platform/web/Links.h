#pragma once
// Opening web pages, mail addresses and files with the desktop's handlers.
#include <QString>
#include <QUrl>
#include <optional>

namespace web {

// What a link opens: the verb the shell is asked for ("OPEN", or empty for the default action
// of the target) and the address.
struct LinkTarget {
    QString verb;
    QUrl url;
    bool operator==(const LinkTarget&) const = default;
};

// Maps a link's protocol ("", "http://", "mailto:" or another) and address to what is opened.
// An empty protocol means a file; a relative file name is taken from folder. Nothing for an empty
// address or one that names no openable address.
std::optional<LinkTarget> MapLink(
    const QString& protocol, const QString& address, const QString& folder);

// Hands url to the desktop (QDesktopServices); true when a handler took it.
bool OpenLink(const QUrl& url);

} // namespace web
