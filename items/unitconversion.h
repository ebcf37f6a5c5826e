#pragma once
// Conversions between the units the user sees (millimetres, points) and the
// scene pixels the design canvas works in. Millimetres map to pixels at
// 102 pixels per inch times the zoom of the document that is current at the
// moment of the call; points map to pixels at 96 per inch.

#include <QObject>
#include <QStringList>

class QDomNode;
class PaperItem;

class UnitConversion : public QObject
{
    Q_OBJECT
public:
    static UnitConversion *instance();

    // Zoomed by the paper of g_currentScene, read anew at every call.
    static double mmToPx(double mm);
    static double pxToMm(double px);
    // Zoom 1: paper size, scene rectangle, rulers, fit zoom, status bar, printing.
    // Zoomed by the given paper: an element converts by its own document,
    // which need not be the current one (a background tab, the print copy).
    static double mmToPx(double mm, const PaperItem *paper);
    static double pxToMm(double px, const PaperItem *paper);
    static double mmToPxUnzoomed(double mm);
    static double pxToMmUnzoomed(double px);
    static double ptToPx(double pt);
    static double pxToPt(double px);

    // The "value" attributes of every child of every "textlist" child of a
    // label-document element, in document order.
    static QStringList readTextList(const QDomNode &node);

    // Whether a zoom may scale and be divided by: a positive finite number.
    static bool isUsableZoom(double zoom);
    // The zoom a conversion may divide by: the paper's zoomfactor when it is a
    // positive finite number; otherwise (a paper read with zoom 0, no paper,
    // no current document) the zoom that fits the paper into the view, or 1
    // when that cannot be computed either.
    static double usableZoom(const PaperItem *paper);
    // usableZoom of the paper of g_currentScene.
    static double currentZoom();

private:
    UnitConversion() = default;
};
