#pragma once
// A print queue of the system's print server (CUPS): whether it can take a
// job now, the resolution it prints at, and handing it one finished document.
// The label printers are such queues; the program talks to them only here.

#include <QByteArray>
#include <QString>

class CupsQueue
{
public:
    // What the server says of a queue right now.
    struct Status {
        bool exists = false;
        bool accepting = false;  // printer-is-accepting-jobs
        bool stopped = false;    // printer-state "stopped": jobs would only wait
        QString message;         // the server's words when something is wrong
    };

    explicit CupsQueue(const QString &name);

    QString name() const { return m_name; }

    Status status() const;
    // True when a job sent now is printed: the queue exists, accepts jobs and
    // is not stopped. Otherwise false with reason() in words for the user.
    bool canPrint();
    QString reason() const { return m_reason; }

    // The queue's own resolution in dots per inch: its IPP
    // printer-resolution-default, else its PPD's DefaultResolution, else 300.
    int defaultResolution() const;

    // Sends one PDF document as one job, with the user's default options of
    // the queue (lpoptions). False, with reason(), when the server refused it.
    bool submitPdf(const QByteArray &pdf, const QString &title);

    static constexpr int kFallbackResolution = 300;

private:
    QString m_name;
    QString m_reason;
};
