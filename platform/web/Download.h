#pragma once
// Downloads of a web address, synchronous for the caller: a local event loop runs until the
// transfer ends, taking no user input meanwhile (timers and painting go on). Caches are bypassed,
// only redirects that keep or raise the security of the address are followed (at most five), and a
// transfer ends by its deadline whatever the server does, tearing down included. Memory stays
// within a few hundred kilobytes of the size limit: the socket's buffer is bounded, a response
// header above 64 KiB is a failure, and the transfer stops as soon as the body passes the limit.
// Success means a 2xx answer.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace web {

struct DownloadOptions {
    int timeoutMs = 15000; // the whole transfer, from the request to the last byte
    qint64 maxBytes = 16 * 1024 * 1024; // a larger answer is a failure
};

// The body of the answer to an http or https address, or nothing on any failure (no answer, an
// answer outside 2xx, the deadline, a body above the limit, another scheme).
std::optional<QByteArray> Download(const QUrl& url, const DownloadOptions& options = {});

// Download into the file path, written whole or not at all; a failure leaves path as it was.
bool DownloadToFile(const QUrl& url, const QString& path, const DownloadOptions& options = {});

} // namespace web
