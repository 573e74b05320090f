/*
 * Fetches one HTTP or HTTPS resource into memory or a file, following redirects under one deadline
 * shared by the whole chain. Download checks the address and runs one Exchange per hop. Each
 * Exchange opens its own socket and sends a GET once the connection, or for https the TLS
 * handshake, is up. It then parses the answer as bytes arrive, in a local event loop: first the
 * head, then a body framed by Content-Length, by chunked coding or by the server closing. Every
 * path ends in finish, which keeps the first HopResult and quits the loop; DownloadToFile writes a
 * successful body through QSaveFile.
 */
#include "platform/web/Download.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

// The answer is read here, on the caller's thread, from a socket with a bounded read buffer
// rather than through the network access manager: that one parses a response header on its own
// thread one byte per system call with no bound, cannot be stopped meanwhile, and waits for that
// thread when it goes, so a server sending a huge header held the caller far beyond the deadline.
// Here every wait is the caller's own event loop, and aborting a socket returns at once.

namespace web {

namespace {

    // Also the most that take() reads per call to read, so pending grows by at most this much
    // before feed runs again.
    constexpr qint64 kReadBuffer = 64 * 1024; // what the socket may hold before we read it
    // A head that passes this size fails even before its blank line arrives, so a header that
    // never ends cannot grow pending without bound.
    constexpr qint64 kHeaderLimit = 64 * 1024; // status line and fields of one answer
    constexpr qint64 kChunkLineLimit = 1024; // one chunk-size line, extensions included
    // Download runs hops 0 through kMaxRedirects, so five redirects are followed and a sixth ends
    // in failure.
    constexpr int kMaxRedirects = 5;

    // A 3xx answer's Location, already resolved against the URL of the hop that produced it.
    struct Redirect {
        QUrl to;
    };
    // Stands for every error, timeout, refused status or malformed answer alike; it carries no
    // detail.
    struct Failure { };
    using HopResult = std::variant<QByteArray, Redirect, Failure>;

    // Only these statuses are followed; 300 and 304 fall through to the non-2xx failure in
    // parseHead.
    bool isRedirect(int status)
    {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    }

    // One request and its answer on one connection, ended by the deadline.
    class Exchange {
    public:
        // maxBytes caps the body: a larger Content-Length, a larger chunk size or a body that
        // grows past it all fail.
        Exchange(const QUrl& url, qint64 maxBytes)
            : url(url)
            , maxBytes(maxBytes)
        {
        }

        // Blocks in a local event loop until a handler calls finish or the single-shot timer
        // fires. The timer is set to what remains of the shared deadline, so a deadline already
        // past gives a zero-length timer that fails the hop at once.
        HopResult run(const QDeadlineTimer& deadline)
        {
            const bool secure = url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
            // Without TLS support an https hop fails before any socket is made.
            if (secure && !QSslSocket::supportsSsl())
                return Failure {};
            // owned keeps the socket alive until run returns; handlers reach it through the raw
            // socket member.
            std::unique_ptr<QTcpSocket> owned
                = secure ? std::make_unique<QSslSocket>() : std::make_unique<QTcpSocket>();
            owned->setReadBufferSize(kReadBuffer);
            socket = owned.get();

            QEventLoop loop;
            QObject context; // owns every connection, so none outlives this exchange
            // Only the first outcome counts: a later call, such as the timer after an error or a
            // disconnect after a completed body, is ignored.
            finish = [&](HopResult r) {
                if (result)
                    return;
                result = std::move(r);
                loop.quit();
            };
            // The request goes out only after the TLS handshake on https, or after the TCP connect
            // otherwise, so nothing is written before the secure channel exists.
            auto sendRequest = [this] { socket->write(request()); };
            if (secure)
                QObject::connect(static_cast<QSslSocket*>(socket), &QSslSocket::encrypted, &context,
                    sendRequest);
            else
                QObject::connect(socket, &QTcpSocket::connected, &context, sendRequest);
            QObject::connect(socket, &QTcpSocket::readyRead, &context, [this] { take(); });
            QObject::connect(socket, &QTcpSocket::disconnected, &context, [this] { ended(); });
            QObject::connect(socket, &QTcpSocket::errorOccurred, &context,
                [this](QAbstractSocket::SocketError error) {
                    // A peer closing the connection is not a failure by itself; ended decides
                    // whether the framing allows the body to end there.
                    if (error == QAbstractSocket::RemoteHostClosedError)
                        ended();
                    else
                        finish(Failure {});
                });
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &context, [this] { finish(Failure {}); });
            timer.start(std::chrono::milliseconds(qMax<qint64>(0, deadline.remainingTime())));

            const quint16 port = quint16(url.port(secure ? 443 : 80));
            if (secure)
                static_cast<QSslSocket*>(socket)->connectToHostEncrypted(url.host(), port);
            else
                socket->connectToHost(url.host(), port);
            // A quit given before exec would not stop it, so the loop is skipped when a handler
            // has already finished.
            if (!result)
                loop.exec(QEventLoop::ExcludeUserInputEvents);

            // Handlers are cut before abort, so the disconnect and error signals that abort may
            // emit cannot reach take or ended.
            QObject::disconnect(socket, nullptr, &context, nullptr);
            socket->abort();
            // Both point into this call: the socket and the loop go with it.
            socket = nullptr;
            finish = nullptr;
            return result.value_or(Failure {});
        }

    private:
        enum class Phase { Head, Body, Chunks };
        enum class Framing { Length, Chunked, UntilClose };

        QByteArray request() const
        {
            QByteArray target
                = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
            if (!target.startsWith('/'))
                target.prepend('/');
            QUrl authority = url;
            authority.setUserInfo({});
            return "GET " + target
                + " HTTP/1.1\r\nHost: " + authority.authority(QUrl::FullyEncoded).toLatin1()
                + "\r\nAccept: */*\r\nAccept-Encoding: identity\r\n"
                  "Cache-Control: no-cache\r\nPragma: no-cache\r\nConnection: close\r\n\r\n";
        }

        // Reads what the socket holds, at most its bounded buffer at a time.
        void take()
        {
            // Stops as soon as a result exists and leaves any further bytes unread in the socket.
            while (!result && socket->bytesAvailable() > 0) {
                pending += socket->read(kReadBuffer);
                feed();
            }
        }

        // The server closed the connection: complete only where the framing says so.
        void ended()
        {
            // Bytes that arrived together with the close are parsed first, so a body they complete
            // still succeeds.
            take();
            if (result)
                return;
            // Only a body with neither a length nor chunking may end by closing; a close during
            // the head, before the full Content-Length or inside the chunks fails.
            if (phase == Phase::Body && framing == Framing::UntilClose)
                finish(std::move(body));
            else
                finish(Failure {});
        }

        // Runs the phase handlers until one makes no progress, meaning pending kept its size and
        // the phase did not change. A 1xx interim head removes its bytes but keeps Phase::Head, so
        // the loop runs again and reads the real head that follows.
        void feed()
        {
            while (!result) {
                const qsizetype before = pending.size();
                const Phase at = phase;
                switch (phase) {
                case Phase::Head:
                    readHead();
                    break;
                case Phase::Body:
                    readBody();
                    break;
                case Phase::Chunks:
                    readChunks();
                    break;
                }
                if (pending.size() == before && phase == at)
                    return; // needs more bytes
            }
        }

        // Finds the earliest blank line and accepts bare LF as well as CRLF. For "HTTP/1.1 200
        // OK\r\n\r\n", end is 15 and gap 4; the head handed on excludes the terminator.
        void readHead()
        {
            qsizetype end = -1;
            qsizetype gap = 0;
            for (const auto& [mark, length] :
                { std::pair { "\r\n\r\n", 4 }, std::pair { "\n\n", 2 } }) {
                const qsizetype at = pending.indexOf(mark);
                if (at >= 0 && (end < 0 || at < end)) {
                    end = at;
                    gap = length;
                }
            }
            if (end < 0) {
                if (pending.size() > kHeaderLimit)
                    finish(Failure {});
                return;
            }
            // A terminator found beyond the limit fails too, because the head itself is too long.
            if (end > kHeaderLimit)
                return finish(Failure {});
            const QByteArray head = pending.left(end);
            pending.remove(0, end + gap);
            parseHead(head);
        }

        // Reads the status code and three fields, then picks the framing. Field names are compared
        // in lower case, and any line without a colon after a non-empty name fails the whole
        // answer.
        void parseHead(const QByteArray& head)
        {
            const QList<QByteArray> lines = head.split('\n');
            // For "HTTP/1.1 200 OK" the parts are "HTTP/1.1", "200" and "OK"; only the first two
            // are checked.
            const QList<QByteArray> status = lines.first().trimmed().split(' ');
            bool numeric = false;
            const int code = status.value(1).toInt(&numeric);
            if (!status.first().startsWith("HTTP/1.") || !numeric)
                return finish(Failure {});
            std::optional<qint64> length;
            bool chunked = false;
            QByteArray location;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray& line = lines[i];
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    return finish(Failure {});
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length") {
                    bool ok = false;
                    const qint64 n = value.toLongLong(&ok);
                    // Repeated Content-Length fields are accepted only when they all agree.
                    if (!ok || n < 0 || (length && *length != n))
                        return finish(Failure {});
                    length = n;
                } else if (name == "transfer-encoding") {
                    // Only chunked is read; any other coding is a failure, not a guess.
                    if (value.toLower() != "chunked")
                        return finish(Failure {});
                    chunked = true;
                } else if (name == "location") {
                    // When Location repeats, the last one is used.
                    location = value;
                }
            }
            if (code >= 100 && code < 200)
                return; // an interim answer; the real one follows
            // A redirect status without a Location is not followed; it fails below as a non-2xx
            // status.
            if (isRedirect(code) && !location.isEmpty())
                return finish(Redirect { url.resolved(QUrl::fromEncoded(location)) });
            if (code < 200 || code > 299)
                return finish(Failure {});
            // These answers carry no body, so they succeed at once with an empty one.
            if (code == 204 || code == 205 || (!chunked && length == 0))
                return finish(QByteArray());
            // Chunked coding takes precedence over Content-Length when both are given.
            if (chunked) {
                framing = Framing::Chunked;
                phase = Phase::Chunks;
            } else if (length) {
                // A declared length over the cap fails before any body byte is read.
                if (*length > maxBytes)
                    return finish(Failure {});
                framing = Framing::Length;
                expected = *length;
                phase = Phase::Body;
            } else {
                framing = Framing::UntilClose;
                phase = Phase::Body;
            }
        }

        // Takes up to want bytes of pending into the body; false when the body went over the cap.
        bool keep(qint64 want)
        {
            // n is bounded by what is pending, so a partial read keeps only what has arrived. The
            // cap is checked against the whole body, which makes it apply to every framing.
            const qint64 n = qMin<qint64>(want, pending.size());
            if (body.size() + n > maxBytes) {
                finish(Failure {});
                return false;
            }
            body += pending.left(n);
            pending.remove(0, n);
            return true;
        }

        void readBody()
        {
            if (framing == Framing::UntilClose) {
                keep(pending.size());
                return;
            }
            // Finishes only when exactly expected bytes are held: with Content-Length 10 and 4
            // bytes pending, 4 are kept and the exchange waits for 6 more.
            if (keep(expected - body.size()) && body.size() == expected)
                finish(std::move(body));
        }

        // Alternates between a size line and that many data bytes. afterChunk means the next line
        // should be the empty line that ends a chunk's data. inTrailer is set by the zero-size
        // chunk and keeps afterChunk true, so trailer lines are read until an empty one ends the
        // body.
        void readChunks()
        {
            if (chunkLeft > 0) {
                const qint64 before = body.size();
                // chunkLeft drops by what keep actually took; when keep fails, finish has already
                // run.
                if (keep(chunkLeft))
                    chunkLeft -= body.size() - before;
                return;
            }
            const qsizetype eol = pending.indexOf('\n');
            if (eol < 0) {
                if (pending.size() > kChunkLineLimit)
                    finish(Failure {});
                return;
            }
            const QByteArray line = pending.left(eol).trimmed();
            pending.remove(0, eol + 1);
            if (afterChunk) {
                // The line end after a chunk's data, or in the trailer a field or its end.
                if (line.isEmpty() && inTrailer)
                    return finish(std::move(body));
                if (!line.isEmpty() && !inTrailer)
                    return finish(Failure {});
                afterChunk = inTrailer;
                // More than 100 trailer lines fail, which bounds a trailer that never ends.
                if (inTrailer && ++trailerLines > 100)
                    finish(Failure {});
                return;
            }
            bool ok = false;
            // Extensions after ';' are dropped and the size is read as hex: "1a;x=y" gives 26.
            const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0 || size > maxBytes)
                return finish(Failure {});
            afterChunk = true;
            // Size 0 marks the last chunk; the trailer and its closing empty line follow.
            if (size == 0)
                inTrailer = true;
            else
                chunkLeft = size;
        }

        const QUrl url;
        const qint64 maxBytes;
        QTcpSocket* socket = nullptr;
        std::function<void(HopResult)> finish;
        // Empty until finish runs; every handler loop checks it so that no work continues after
        // the outcome.
        std::optional<HopResult> result;
        // Bytes read from the socket but not yet consumed by a phase.
        QByteArray pending;
        QByteArray body;
        Phase phase = Phase::Head;
        Framing framing = Framing::UntilClose;
        // The Content-Length, used only with Length framing.
        qint64 expected = 0;
        // Data bytes the current chunk still owes.
        qint64 chunkLeft = 0;
        bool afterChunk = false;
        bool inTrailer = false;
        int trailerLines = 0;
    };

    // Compared case-insensitively; any other scheme, an empty one included, is refused.
    bool isWebScheme(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return scheme == u"http" || scheme == u"https";
    }

} // namespace

// Every hop shares one deadline, so the timeout covers the whole redirect chain rather than each
// request.
std::optional<QByteArray> Download(const QUrl& url, const DownloadOptions& options)
{
    if (!url.isValid() || !isWebScheme(url) || url.host().isEmpty())
        return std::nullopt;
    const QDeadlineTimer deadline(options.timeoutMs);
    QUrl at = url;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        HopResult result = Exchange(at, options.maxBytes).run(deadline);
        if (auto* body = std::get_if<QByteArray>(&result))
            return std::move(*body);
        const auto* redirect = std::get_if<Redirect>(&result);
        // A failure, or a redirect that arrives after the deadline, ends the download.
        if (!redirect || deadline.hasExpired())
            return std::nullopt;
        // Only redirects that keep or raise the security of the address.
        const QUrl& to = redirect->to;
        // An http address may move to https, but an https address may move only to https; the
        // target also needs a host.
        if (!to.isValid() || !isWebScheme(to) || to.host().isEmpty()
            || (at.scheme().toLower() == u"https" && to.scheme().toLower() != u"https"))
            return std::nullopt;
        at = to;
    }
    // Reached only when the last permitted hop also answers with a redirect.
    return std::nullopt;
}

// QSaveFile writes to a separate file and replaces path only on commit, so a failed or short write
// leaves any existing file untouched.
bool DownloadToFile(const QUrl& url, const QString& path, const DownloadOptions& options)
{
    const std::optional<QByteArray> body = Download(url, options);
    if (!body)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(*body) != body->size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace web
