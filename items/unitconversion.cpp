/*
 * Scales lengths by fixed pixel densities and, in the zoomed millimetre conversions, by a factor
 * from usableZoom. That function returns a positive finite number on every path, so pxToMm can
 * divide by it unchecked. The zoom is looked up at each call and not stored, so a pixel value made
 * before a zoom change does not convert back to the same millimetres after it.
 */
#include "items/unitconversion.h"

#include <QDomElement>
#include <QDomNode>
#include <QMutex>
#include <QMutexLocker>
#include <cmath>

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/constants.h"
#include "shell/mainwidget.h"

namespace {
constexpr double kPxPerInch = 102.0;
constexpr double kMmPerInch = 25.4;
constexpr double kScreenPxPerInch = 96.0;
constexpr double kPtPerInch = 72.0;
}

UnitConversion *UnitConversion::instance()
{
    static QMutex mutex;
    static UnitConversion *conversion = nullptr;
    QMutexLocker locker(&mutex);
    if (!conversion)
        conversion = new UnitConversion; // lives until the process ends
    return conversion;
}

bool UnitConversion::isUsableZoom(double zoom)
{
    // NaN already fails the comparison; isfinite is there for infinity.
    return std::isfinite(zoom) && zoom > 0.0;
}

double UnitConversion::usableZoom(const PaperItem *paper)
{
    if (!paper)
        return 1.0;
    const double zoom = paper->zoomfactor();
    if (isUsableZoom(zoom))
        return zoom;
    // A zoom of 0 means no zoom has been set yet (a label file can hold one):
    // the view will show the label fitted, so convert as it will.
    if (g_mainWidget && paper->w() > 0.0 && paper->h() > 0.0) {
        const double fitted = g_mainWidget->calcFitZoom(paper->w(), paper->h(), paper->rotate());
        // The fitted zoom is tested as well, because callers divide by the result.
        if (isUsableZoom(fitted))
            return fitted;
    }
    return 1.0;
}

double UnitConversion::currentZoom()
{
    return usableZoom(g_currentScene ? g_currentScene->paperItem() : nullptr);
}

double UnitConversion::mmToPx(double mm)
{
    // 25.4 mm at zoom 2 gives 204 px.
    return (mm * kPxPerInch) / kMmPerInch * currentZoom();
}

double UnitConversion::pxToMm(double px)
{
    return px * kMmPerInch / kPxPerInch / currentZoom();
}

double UnitConversion::mmToPx(double mm, const PaperItem *paper)
{
    return (mm * kPxPerInch) / kMmPerInch * usableZoom(paper);
}

double UnitConversion::pxToMm(double px, const PaperItem *paper)
{
    return px * kMmPerInch / kPxPerInch / usableZoom(paper);
}

double UnitConversion::mmToPxUnzoomed(double mm)
{
    return mm * kPxPerInch / kMmPerInch;
}

double UnitConversion::pxToMmUnzoomed(double px)
{
    return px * kMmPerInch / kPxPerInch;
}

double UnitConversion::ptToPx(double pt)
{
    return pt * kScreenPxPerInch / kPtPerInch;
}

double UnitConversion::pxToPt(double px)
{
    return px * kPtPerInch / kScreenPxPerInch;
}

QStringList UnitConversion::readTextList(const QDomNode &node)
{
    QStringList texts;
    for (QDomElement list = node.firstChildElement(QStringLiteral("textlist")); !list.isNull();
         list = list.nextSiblingElement(QStringLiteral("textlist"))) {
        // An entry without the attribute still adds an empty string, so list positions match the
        // elements.
        for (QDomElement entry = list.firstChildElement(); !entry.isNull();
             entry = entry.nextSiblingElement())
            texts.append(entry.attribute(QStringLiteral("value")));
    }
    return texts;
}
