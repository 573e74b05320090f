/*
 * Fetches an http or https address synchronously by running a local event loop until the reply
 * finishes. The transfer can be stopped by an overall timer deadline or by a progress check
 * against maxBytes, and either one aborts the reply. Afterwards the reply's error, HTTP status and
 * body size decide the result. DownloadToFile writes the body through QSaveFile, so the target
 * file changes only on commit.
 */
#include "platform/web/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <memory>

namespace web {

std::optional<QByteArray> Download(const QUrl& url, const DownloadOptions& options)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;

    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setAttribute(
        QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setRawHeader("Cache-Control", "no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(options.timeoutMs);

    // The reply is declared after the manager, so it is destroyed first.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    bool tooLarge = false;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The transfer timeout of the request only watches for silence; a server that trickles
    // bytes is stopped by this overall deadline.
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
        [&](qint64 received, qint64 total) {
            // total is -1 when the server sends no length, and then only the bytes received count.
            if (received > options.maxBytes || total > options.maxBytes) {
                tooLarge = true;
                reply->abort();
            }
        });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(options.timeoutMs);
    // The reply may already have finished, and waiting for a finished signal that was already sent
    // would never end.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    if (tooLarge || reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    // A reply without an HTTP status gives 0 and is rejected.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return std::nullopt;
    QByteArray body = reply->readAll();
    if (body.size() > options.maxBytes)
        return std::nullopt;
    return body;
}

bool DownloadToFile(const QUrl& url, const QString& path, const DownloadOptions& options)
{
    const std::optional<QByteArray> body = Download(url, options);
    if (!body)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // After a short write the old file stays as it was.
    if (file.write(*body) != body->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace web
