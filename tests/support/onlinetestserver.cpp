// The loopback HTTP server of the online tests.

#include "onlinetestserver.h"

#include <QHostAddress>
#include <QTcpSocket>

OnlineTestServer::OnlineTestServer()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { readFrom(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, [this, socket] {
                // The buffer is keyed by the socket's address, so it goes before the socket does;
                // a later socket at the same address then starts empty.
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

OnlineTestServer::~OnlineTestServer() = default;

bool OnlineTestServer::listen()
{
    // Port 0 lets the system pick a free port, so port() and base() are useful only after this
    // succeeds.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 OnlineTestServer::port() const
{
    return m_server.serverPort();
}

QString OnlineTestServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void OnlineTestServer::route(const QByteArray &path, const Response &response)
{
    m_routes.insert(path, response);
}

// Runs on every arrival of bytes. A request may come in pieces or share a read with the next one,
// so the loop answers each complete request and leaves the rest in the buffer.
void OnlineTestServer::readFrom(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        const int length = request.headers.value("content-length").toInt();
        // With headerEnd at 100 and a length of 20, 124 bytes are needed. A request without the
        // header counts as length 0.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        m_requests.append(request);

        const int query = request.target.indexOf('?');
        const QByteArray path = query < 0 ? request.target : request.target.left(query);
        Response response;
        response.status = 404;
        response.body = "not found";
        response = m_routes.value(path, response);
        if (response.drop) {
            // The abort emits disconnected at once, which removes the entry that buffer refers to,
            // so nothing may touch buffer afterwards. The request is already recorded.
            socket->abort();
            return;
        }
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Test\r\n";
        if (!response.location.isEmpty())
            reply += "Location: " + response.location + "\r\n";
        reply += "Content-Type: application/octet-stream\r\nContent-Length: " + QByteArray::number(response.body.size())
            + "\r\nConnection: keep-alive\r\n\r\n" + response.body;
        socket->write(reply);
    }
}
