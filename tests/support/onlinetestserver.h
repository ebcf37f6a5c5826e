#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the online tests: answers each
// path with a fixed response (or drops the connection) and records every
// request it read, body included.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class OnlineTestServer
{
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location; // for 301 and 302
        bool drop = false;   // close the connection without an answer
    };
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    OnlineTestServer();
    ~OnlineTestServer();

    bool listen();
    quint16 port() const;
    QString base() const; // "http://127.0.0.1:<port>"

    // The answer for a path (without query); anything else gets 404.
    void route(const QByteArray &path, const Response &response);
    const QList<Request> &requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    void readFrom(QTcpSocket *socket);

    QMap<QByteArray, Response> m_routes;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    // Last, so that its sockets go before the state their signals touch.
    QTcpServer m_server;
};
