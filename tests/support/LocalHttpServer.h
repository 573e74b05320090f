#pragma once
// A small HTTP server on 127.0.0.1 inside the test process. It answers each path with a canned
// response; its sockets are served by whatever event loop runs, including the local loop of a
// synchronous download. It can also stay silent, trickle its body one byte at a time, or play a
// hostile server (an endless body, a huge header field, a great many header lines) whose stream
// is made as the socket takes it, so the server itself holds only a few hundred kilobytes.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

class LocalHttpServer : public QObject {
public:
    enum Mode {
        Answer, // the body with its length
        Chunked, // the body in chunks of three bytes, with a chunk extension and a trailer
        UntilClose, // the body without a length, ended by closing the connection
        Interim, // an interim "100 Continue" answer first
        Silent,
        Trickle,
        EndlessBody,
        HugeHeader,
        HeaderLines
    };
    struct Response {
        Response(int status = 200, QByteArray body = {}, QByteArray contentType = "text/plain",
            Mode mode = Answer, QByteArray location = {}, qint64 size = 0)
            : status(status)
            , body(std::move(body))
            , contentType(std::move(contentType))
            , mode(mode)
            , location(std::move(location))
            , size(size)
        {
        }
        int status;
        QByteArray body;
        QByteArray contentType;
        Mode mode;
        QByteArray location; // for redirects
        qint64 size; // HugeHeader: bytes of the one field's value; HeaderLines: how many lines
    };

    LocalHttpServer()
    {
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection())
                serve(s);
        });
    }

    bool isListening() const { return server.isListening(); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }
    void set(const QByteArray& path, const Response& r) { routes.insert(path, r); }
    int requests() const { return count; }
    // Runs as each request arrives (for instance to look at the cursor meanwhile).
    std::function<void(const QByteArray& path)> onRequest;

private:
    void serve(QTcpSocket* socket)
    {
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n") || buffer->isEmpty())
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QByteArray path = requestLine.value(1);
            ++count;
            if (onRequest)
                onRequest(path);
            respond(socket, routes.value(path, Response { 404, "not found" }));
        });
    }

    static QByteArray reason(int status)
    {
        switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
        }
    }

    void respond(QTcpSocket* socket, const Response& r)
    {
        if (r.mode == Silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " " + reason(r.status)
            + "\r\nContent-Type: " + r.contentType + "\r\nConnection: close\r\n";
        if (!r.location.isEmpty())
            head += "Location: " + r.location + "\r\n";
        if (r.mode == Trickle) {
            // Announces far more than it will ever send, one byte at a time.
            socket->write(head + "Content-Length: 1000000\r\n\r\n");
            auto* timer = new QTimer(socket);
            QPointer<QTcpSocket> s(socket);
            connect(timer, &QTimer::timeout, socket, [s] {
                if (s && s->state() == QAbstractSocket::ConnectedState)
                    s->write("7");
            });
            timer->start(100);
            return;
        }
        if (r.mode == EndlessBody || r.mode == HugeHeader || r.mode == HeaderLines) {
            stream(socket, head, r);
            return;
        }
        if (r.mode == Chunked) {
            QByteArray chunks;
            for (qsizetype i = 0; i < r.body.size(); i += 3) {
                const QByteArray piece = r.body.mid(i, 3);
                chunks += QByteArray::number(piece.size(), 16) + ";x=y\r\n" + piece + "\r\n";
            }
            socket->write(
                head + "Transfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\nX-Trailer: t\r\n\r\n");
        } else if (r.mode == UntilClose) {
            socket->write(head + "\r\n" + r.body);
        } else {
            const QByteArray interim = r.mode == Interim ? "HTTP/1.1 100 Continue\r\n\r\n" : "";
            socket->write(interim + head + "Content-Length: " + QByteArray::number(r.body.size())
                + "\r\n\r\n" + r.body);
        }
        socket->disconnectFromHost();
    }

    // Writes the hostile answer piece by piece, topping the socket up as it drains.
    void stream(QTcpSocket* socket, const QByteArray& head, const Response& r)
    {
        struct State {
            qint64 left; // bytes (HugeHeader) or lines (HeaderLines) still to send
            qint64 line = 0;
            bool done = false;
        };
        auto state = std::make_shared<State>(State { r.size });
        const Mode mode = r.mode;
        QPointer<QTcpSocket> s(socket);
        auto next = [mode, state]() -> QByteArray {
            constexpr qint64 chunk = 64 * 1024;
            switch (mode) {
            case EndlessBody:
                return QByteArray(chunk, 'x');
            case HugeHeader: {
                if (state->left <= 0) {
                    state->done = true;
                    return "\r\nContent-Length: 3\r\n\r\n7.1";
                }
                const qint64 n = qMin(chunk, state->left);
                state->left -= n;
                return QByteArray(n, 'a');
            }
            case HeaderLines: {
                QByteArray lines;
                while (state->left > 0 && lines.size() < chunk) {
                    lines += "X-Line-" + QByteArray::number(++state->line) + ": v\r\n";
                    --state->left;
                }
                if (state->left <= 0) {
                    state->done = true;
                    lines += "Content-Length: 3\r\n\r\n7.1";
                }
                return lines;
            }
            default:
                state->done = true;
                return {};
            }
        };
        auto topUp = [s, state, next] {
            while (s && s->state() == QAbstractSocket::ConnectedState && !state->done
                && s->bytesToWrite() < 256 * 1024)
                s->write(next());
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
        if (mode == EndlessBody)
            socket->write(head + "\r\n");
        else if (mode == HugeHeader)
            socket->write(head + "X-Huge: ");
        else
            socket->write(head);
        topUp();
    }

    QTcpServer server;
    QHash<QByteArray, Response> routes;
    int count = 0;
};
