#pragma once
// A small HTTP server on 127.0.0.1 inside the test process. It answers each path with a canned
// response; its sockets are served by whatever event loop runs, including the local loop of a
// synchronous download. It can also stay silent or trickle its body one byte at a time.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

class LocalHttpServer : public QObject {
public:
    enum Mode { Answer, Silent, Trickle };
    struct Response {
        Response(int status = 200, QByteArray body = {}, QByteArray contentType = "text/plain",
            Mode mode = Answer, QByteArray location = {})
            : status(status)
            , body(std::move(body))
            , contentType(std::move(contentType))
            , mode(mode)
            , location(std::move(location))
        {
        }
        int status;
        QByteArray body;
        QByteArray contentType;
        Mode mode;
        QByteArray location; // for redirects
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
        socket->write(
            head + "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n" + r.body);
        socket->disconnectFromHost();
    }

    QTcpServer server;
    QHash<QByteArray, Response> routes;
    int count = 0;
};
