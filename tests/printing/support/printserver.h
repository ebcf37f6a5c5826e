#pragma once
// A print server of the test's own (a private cupsd listening only on a
// socket in its folder) with label-printer queues whose jobs stay in its
// spool folder as the PDF documents the server received.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

class PrintServer
{
public:
    explicit PrintServer(const QString &dir);
    ~PrintServer();

    QString socket() const;
    // Starts the server and points this process's libcups at it.
    bool start();
    void stop();

    // A queue whose PPD reports the model and resolution, printing into a
    // file in the folder, with a PageSize and a Darkness option.
    bool addQueue(const QString &name, const QString &model = QStringLiteral("TESSMOR LABEL"), int dpi = 203);
    // Runs a CUPS command-line tool against this server; its output.
    QByteArray run(const QString &program, const QStringList &arguments) const;
    // The documents of the finished jobs, oldest first, once every job has left the queue.
    QStringList jobDocuments(int expected, int timeoutMs = 20000) const;

private:
    bool write(const QString &name, const QByteArray &text) const;

    QDir m_dir;
    QProcess m_process;
};

// Every code zbarimg reads in the picture, as "TYPE:data" lines.
QStringList zbarScan(const QImage &image);
// The pages of a PDF document rasterised by pdftoppm at dpi, grey.
QList<QImage> rasterisePdf(const QString &path, int dpi);
