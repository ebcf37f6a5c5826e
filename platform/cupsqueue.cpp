// The queue's state and resolution are asked over IPP and documents go in
// through the job calls of libcups, so every refusal is seen and reported.

#include "platform/cupsqueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cups/cups.h>
#include <cups/ppd.h>

namespace {

// Asks the print server about one named queue and hands it finished PDF documents as jobs. status
// and defaultResolution both query through printerAttributes, and canPrint turns the status into a
// yes or a refusal in words. submitPdf does not call canPrint itself; it reports what the server
// answers to the job. Both write m_reason, so reason() tells the outcome of whichever ran last.
QString tr(const char *text)
{
    return QCoreApplication::translate("CupsQueue", text);
}

// The assembling call percent-encodes the name, so a queue called "Label 1" becomes
// /printers/Label%201 and still forms a valid URI.
QByteArray printerUri(const QString &name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.toUtf8().constData());
    return QByteArray(uri);
}

// The printer's attributes, or null when the server does not know it.
ipp_t *printerAttributes(const QString &name, const char *const *wanted, int count)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, wanted);
    // cupsDoRequest frees the request itself, so only the response has to be deleted, and that
    // falls to the caller.
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Status codes up to this one are the successes of IPP. An error response is freed here, so
    // callers get either null or a usable response.
    if (response && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

// Uses the finer axis and rounds a per-centimetre value to the nearest inch value: 80 per cm gives
// 203.2 + 0.5, cut to 203.
int dotsPerInch(int x, int y, ipp_res_t units)
{
    const int value = qMax(x, y);
    return units == IPP_RES_PER_CM ? int(value * 2.54 + 0.5) : value;
}

// The PPD's DefaultResolution ("203dpi", "300x300dpi"); 0 when it has none.
int ppdResolution(const QString &name)
{
    // The PPD calls are deprecated in favour of IPP, but a PPD queue's own
    // default may be known only to its PPD.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char *file = cupsGetPPD(name.toUtf8().constData());
    // cupsGetPPD leaves a temporary copy of the PPD and returns its path, which is why the file is
    // removed below whether or not it could be opened.
    if (!file)
        return 0;
    int dpi = 0;
    if (ppd_file_t *ppd = ppdOpenFile(file)) {
        if (ppd_attr_t *attr = ppdFindAttr(ppd, "DefaultResolution", nullptr)) {
            // "300x600dpi" captures 300 and 600 and yields 600; "203dpi" leaves the second capture
            // empty, which counts as 0, so 203 wins. Text that does not match leaves dpi at 0.
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(\\d+)(?:x(\\d+))?dpi")).match(QString::fromLatin1(attr->value));
            if (m.hasMatch())
                dpi = qMax(m.captured(1).toInt(), m.captured(2).toInt());
        }
        ppdClose(ppd);
    }
    QFile::remove(QString::fromLocal8Bit(file));
#pragma GCC diagnostic pop
    return dpi;
}

} // namespace

CupsQueue::CupsQueue(const QString &name)
    : m_name(name)
{
}

CupsQueue::Status CupsQueue::status() const
{
    Status status;
    if (m_name.isEmpty())
        return status;
    static const char *const wanted[] = {"printer-state", "printer-is-accepting-jobs", "printer-state-message"};
    ipp_t *response = printerAttributes(m_name, wanted, 3);
    // Null also covers a server that gives no answer, so exists false means the queue could not be
    // confirmed.
    if (!response)
        return status;
    status.exists = true;
    // An attribute missing from the response keeps its default: the queue then counts as not
    // accepting, but also as not stopped.
    if (ipp_attribute_t *a = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        status.accepting = ippGetBoolean(a, 0);
    if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
        status.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t *a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        status.message = QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(response);
    return status;
}

bool CupsQueue::canPrint()
{
    const Status s = status();
    // The order matters: for an unknown queue accepting is false as well, so existence must be
    // tested first to give the right reason.
    if (!s.exists)
        m_reason = tr("The printer \"%1\" is not installed.").arg(m_name);
    else if (!s.accepting)
        m_reason = tr("The printer \"%1\" does not accept jobs.").arg(m_name);
    else if (s.stopped)
        m_reason = tr("The printer \"%1\" is stopped.").arg(m_name);
    else
        m_reason.clear();
    // The server's message is only added to a refusal. A queue that is ready may carry a message
    // too, and that must not make the result false, since an empty m_reason is what means yes.
    if (!m_reason.isEmpty() && !s.message.isEmpty())
        m_reason += QLatin1Char(' ') + s.message;
    return m_reason.isEmpty();
}

int CupsQueue::defaultResolution() const
{
    static const char *const wanted[] = {"printer-resolution-default"};
    if (ipp_t *response = printerAttributes(m_name, wanted, 1)) {
        int dpi = 0;
        if (ipp_attribute_t *a = ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = ippGetResolution(a, 0, &y, &units);
            dpi = dotsPerInch(x, y, units);
        }
        ippDelete(response);
        // A missing or zero resolution falls through to the PPD instead of being returned.
        if (dpi > 0)
            return dpi;
    }
    const int fromPpd = m_name.isEmpty() ? 0 : ppdResolution(m_name);
    return fromPpd > 0 ? fromPpd : kFallbackResolution;
}

bool CupsQueue::submitPdf(const QByteArray &pdf, const QString &title)
{
    const QByteArray name = m_name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    // The user's defaults of the queue (what the driver settings stored).
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    // Without a dest the job is still created, just with no options. The options belong to dest,
    // so it is freed only after this call.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), jobTitle.constData(),
                                  dest ? dest->num_options : 0, dest ? dest->options : nullptr);
    if (dest)
        cupsFreeDests(1, dest);
    if (job <= 0) {
        m_reason = tr("The printer \"%1\" refused the job: %2").arg(m_name, QString::fromUtf8(cupsLastErrorString()));
        return false;
    }
    // The last argument marks this as the job's last document. HTTP_STATUS_CONTINUE is the success
    // answer here and for the write below, meaning the server is ready for data.
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE;
    if (sent)
        sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    // Finishing also closes a document that failed half way.
    const bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) == IPP_STATUS_OK;
    if (!sent || !finished) {
        // The error text is taken before the cancel, because that request would replace the last
        // error.
        m_reason = tr("The printer \"%1\" refused the job: %2").arg(m_name, QString::fromUtf8(cupsLastErrorString()));
        // The job already exists on the server, so it is cancelled rather than left there without
        // a complete document; the 0 asks for a cancel without purging.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return false;
    }
    m_reason.clear();
    return true;
}
