#include "canvas/paperitem.h"

#include <algorithm>

#include <QBuffer>
#include <QByteArray>
#include <QGraphicsScene>
#include <QPainter>
#include <QTransform>
#include <QVariant>
#include <cmath>

#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/unitconversion.h"

namespace {
// Export and print pictures are rendered at seven times the scene size.
constexpr double kRenderScale = 7.0;
// The thumbnail of a label document is a tenth of that picture.
constexpr int kPreviewDivisor = 10;
}

PaperItem::PaperItem(QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsItem(parent)
{
}

void PaperItem::setPaperProperties(const PaperParams &params)
{
    // Through the property system, so the order of the writes is the record's.
    const QList<QPair<const char *, QVariant>> values = {
        {"w", params.w},
        {"h", params.h},
        {"colcount", params.colcount},
        {"colspacing", params.colspacing},
        {"horoffset", params.horoffset},
        {"veroffset", params.veroffset},
        {"moreselect", params.moreselect},
        {"shapeindex", params.shapeindex},
        {"rotate", params.rotate},
        {"zoomfactor", params.zoomfactor},
    };
    for (const auto &value : values) {
        setProperty(value.first, value.second);
        m_attributeNames.append(value.first);
    }
}

QRectF PaperItem::sceneRectFor(double wMm, double hMm)
{
    return QRectF(0, 0, kSceneScale * UnitConversion::mmToPxUnzoomed(wMm),
                  kSceneScale * UnitConversion::mmToPxUnzoomed(hMm));
}

QRectF PaperItem::boundingRect() const
{
    const double width = UnitConversion::mmToPxUnzoomed(m_w);
    const double height = UnitConversion::mmToPxUnzoomed(m_h);
    const double zoom = m_zoomfactor;
    return QRectF((kSceneScale * width - width * zoom) * 0.5, (kSceneScale * height - height * zoom) * 0.5,
                  width * zoom, height * zoom);
}

void PaperItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 255));
    const QRectF rect = boundingRect();
    switch (m_shapeindex) {
    case Rectangle:
        painter->drawRect(rect);
        break;
    case RoundRectangle: {
        // Relative roundness keeps the corner radius just under one millimetre
        // of label at any label size and zoom. Qt caps the relative form at
        // 100; capping first keeps a label under 2 mm from overflowing the int.
        const auto roundness = [](double side) {
            return side > 0.0 ? std::trunc(qMin(99.0 / (side * 0.5), 100.0)) : 0.0;
        };
        painter->drawRoundedRect(rect, roundness(m_w), roundness(m_h), Qt::RelativeSize);
        break;
    }
    case Ellipse:
        painter->drawEllipse(rect);
        break;
    default:
        break;
    }
}

void PaperItem::deselectElements()
{
    // Deselecting one by one announces every step, and every announcement
    // has the command states rebuilt over what is still selected; when only
    // this paper's elements are selected the scene clears them in one step.
    if (QGraphicsScene *owner = scene()) {
        const QList<QGraphicsItem *> selected = owner->selectedItems();
        if (std::all_of(selected.cbegin(), selected.cend(),
                        [this](const QGraphicsItem *item) { return item->parentItem() == this; })) {
            owner->clearSelection();
            return;
        }
    }
    for (QGraphicsItem *child : childItems()) {
        if (child->isSelected())
            child->setSelected(false);
    }
}

QSize PaperItem::renderSize() const
{
    const QRectF rect = boundingRect();
    return QSize(int(rect.width() * kRenderScale), int(rect.height() * kRenderScale));
}

QImage PaperItem::renderScaled(const QSize &size)
{
    deselectElements();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // RGB32 stores transparent black as opaque black; the scene's background
    // brush paints over it, so round and elliptic corners show the background.
    image.fill(QColor(0, 0, 0, 0));
    if (QGraphicsScene *owner = scene()) {
        // The red frame of an element that leaves the label is a mark of the
        // editor: pictures, PDF files and thumbnails show the label as it
        // prints, without it.
        QList<BaseItem *> marked;
        for (QGraphicsItem *child : childItems()) {
            auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject());
            if (element && element->markOutsidePaper()) {
                element->setMarkOutsidePaper(false);
                marked.append(element);
            }
        }
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        owner->render(&painter, QRectF(image.rect()), sceneBoundingRect(), Qt::KeepAspectRatio);
        for (BaseItem *element : qAsConst(marked))
            element->setMarkOutsidePaper(true);
    }
    return image;
}

QImage PaperItem::turned(const QImage &image) const
{
    if (m_rotate == 0 || image.isNull())
        return image;
    QTransform turn;
    turn.rotate(m_rotate);
    return image.transformed(turn, Qt::FastTransformation);
}

QImage PaperItem::renderToImage()
{
    return turned(renderScaled(renderSize()));
}

QString PaperItem::previewImageBase64()
{
    // The thumbnail is drawn at its final size instead of shrinking the
    // full-size picture: the large picture of a big label at a high zoom
    // costs hundreds of megabytes for a thumbnail of a few kilobytes.
    const QSize full = renderSize();
    const QSize fullTurned = QTransform().rotate(m_rotate).mapRect(QRect(QPoint(0, 0), full)).size();
    const QSize target(fullTurned.width() / kPreviewDivisor, fullTurned.height() / kPreviewDivisor);

    QImage preview;
    if (!target.isEmpty()) {
        const QSize unturned = (m_rotate % 180 == 0) ? target : target.transposed();
        preview = turned(renderScaled(unturned));
        // A turn other than a quarter grows the box; bring it to the size the
        // large picture's tenth would have.
        if (preview.size() != target)
            preview = preview.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        deselectElements();
    }

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    preview.save(&buffer, "PNG", 20);
    return QString::fromLatin1(png.toBase64());
}

void PaperItem::geometryAboutToChange()
{
    prepareGeometryChange();
    // Every element's rectangle starts at the paper's corner, so a new paper
    // rectangle moves the elements' bounds as well.
    for (QGraphicsItem *child : childItems()) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            element->paperGeometryAboutToChange();
    }
}

void PaperItem::setW(double w)
{
    if (m_w == w)
        return;
    geometryAboutToChange();
    m_w = w;
    emit wChanged(m_w);
}

void PaperItem::setH(double h)
{
    if (m_h == h)
        return;
    geometryAboutToChange();
    m_h = h;
    emit hChanged(m_h);
}

void PaperItem::setColcount(int colcount)
{
    if (m_colcount == colcount)
        return;
    m_colcount = colcount;
    emit colcountChanged(m_colcount);
}

void PaperItem::setColspacing(int colspacing)
{
    if (m_colspacing == colspacing)
        return;
    m_colspacing = colspacing;
    emit colspacingChanged(m_colspacing);
}

void PaperItem::setHoroffset(int horoffset)
{
    if (m_horoffset == horoffset)
        return;
    m_horoffset = horoffset;
    emit horoffsetChanged(m_horoffset);
}

void PaperItem::setVeroffset(int veroffset)
{
    if (m_veroffset == veroffset)
        return;
    m_veroffset = veroffset;
    emit veroffsetChanged(m_veroffset);
}

void PaperItem::setMoreselect(bool moreselect)
{
    if (m_moreselect == moreselect)
        return;
    m_moreselect = moreselect;
    emit moreselectChanged(m_moreselect);
}

void PaperItem::setShapeindex(int shapeindex)
{
    if (m_shapeindex == shapeindex)
        return;
    m_shapeindex = shapeindex;
    update();
    emit shapeindexChanged(m_shapeindex);
}

void PaperItem::setRotate(int rotate)
{
    if (m_rotate == rotate)
        return;
    m_rotate = rotate;
    emit rotateChanged(m_rotate);
}

void PaperItem::setZoomfactor(double zoomfactor)
{
    if (m_zoomfactor == zoomfactor)
        return;
    geometryAboutToChange();
    m_zoomfactor = zoomfactor;
    emit zoomfactorChanged(m_zoomfactor);
}
