#pragma once
// A small HTTP server on a free 127.0.0.1 port for the web tests: it answers
// each path with the status, headers and body it was given and notes every
// path asked for, so a test sees what the program requested.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class HttpFixture : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };

    explicit HttpFixture(QObject *parent = nullptr);

    bool listen();
    // "http://127.0.0.1:<port>"
    QUrl origin() const;
    QUrl url(const QString &path) const;

    void serve(const QString &path, const QByteArray &body,
               const QByteArray &type = QByteArrayLiteral("text/html; charset=utf-8"));
    void redirect(const QString &path, const QUrl &target, int status = 302);
    void fail(const QString &path, int status);

    // The paths asked for, in order; a path without an answer gets 404.
    QStringList requests;
    int count(const QString &path) const { return requests.count(path); }

private:
    void answer(QTcpSocket *socket, const QByteArray &request);

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
};
