#include "barcodescan.h"

#include <QPainter>
#include <QtMath>
#include <QProcess>
#include <QTemporaryDir>

#include "items/baseitem.h"

QImage renderContent(BaseItem *element, int scale, int quiet)
{
    const QRectF r = element->itemRect();
    QImage image(qCeil(r.width() * scale) + 2 * quiet, qCeil(r.height() * scale) + 2 * quiet,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(quiet, quiet);
    painter.scale(scale, scale);
    painter.translate(-r.topLeft());
    element->paintContent(&painter);
    painter.end();
    return image;
}

QList<ScannedCode> scanWithZbar(const QImage &image)
{
    QList<ScannedCode> codes;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.png"));
    if (!dir.isValid() || !image.save(path))
        return codes;
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("-q"), QStringLiteral("--nodbus"), QStringLiteral("-Supca.enable"),
                QStringLiteral("-Supce.enable"), QStringLiteral("-Sean13.enable"), path});
    if (!zbar.waitForFinished(30000))
        return codes;
    const QStringList lines = QString::fromUtf8(zbar.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            codes.append({line.left(colon), line.mid(colon + 1)});
    }
    return codes;
}
