/*
 * Answers HTTP requests on a loopback port from a table of prepared responses and records the
 * paths asked for. serve, redirect and fail fill the table, and a later call for the same path
 * replaces the earlier answer. Each connection collects its bytes in its own buffer until the
 * headers are complete, then gets one reply and is closed. listen has to succeed before origin and
 * url give a usable port.
 */
#include "httpfixture.h"

#include <QHostAddress>
#include <QTcpSocket>

HttpFixture::HttpFixture(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            auto *buffer = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // Waits only for the end of the headers, not for a body. The property keeps later
                // bytes on the same socket from causing a second reply.
                if (buffer->contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                    socket->setProperty("answered", true);
                    answer(socket, *buffer);
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                // The buffer belongs to this one connection and is freed when it ends.
                delete buffer;
                socket->deleteLater();
            });
        }
    });
}

bool HttpFixture::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl HttpFixture::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

QUrl HttpFixture::url(const QString &path) const
{
    QUrl url = origin();
    url.setPath(path);
    return url;
}

void HttpFixture::serve(const QString &path, const QByteArray &body, const QByteArray &type)
{
    Answer a;
    a.body = body;
    a.headers << qMakePair(QByteArrayLiteral("Content-Type"), type);
    m_answers.insert(path, a);
}

void HttpFixture::redirect(const QString &path, const QUrl &target, int status)
{
    Answer a;
    a.status = status;
    a.headers << qMakePair(QByteArrayLiteral("Location"), target.toEncoded());
    m_answers.insert(path, a);
}

void HttpFixture::fail(const QString &path, int status)
{
    Answer a;
    a.status = status;
    a.body = "no such thing";
    m_answers.insert(path, a);
}

void HttpFixture::answer(QTcpSocket *socket, const QByteArray &request)
{
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    // Keeps just the decoded path: "/a%20b?x=1" is recorded and looked up as "/a b". A malformed
    // request line gives an empty path.
    const QString path = line.size() > 1 ? QUrl(QString::fromLatin1(line.at(1))).path() : QString();
    requests << path;
    Answer a;
    a.status = 404;
    a.body = "not found";
    a = m_answers.value(path, a);
    const QByteArray reason = a.status == 200 ? "OK" : a.status == 302 ? "Found"
        : a.status == 301 ? "Moved Permanently" : a.status == 404 ? "Not Found" : "Error";
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason + "\r\n";
    for (const auto &header : a.headers)
        reply += header.first + ": " + header.second + "\r\n";
    reply += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n";
    reply += a.body;
    socket->write(reply);
    // Closes only after the pending reply has been written out.
    socket->disconnectFromHost();
}
