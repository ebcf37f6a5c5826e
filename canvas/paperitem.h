#pragma once
// The label stock of one document: the white label shape in the middle of the
// document scene, the parent item of every design element, and the holder of
// the label-setup values and of the document's zoom. It sits at the scene
// origin, so its own coordinates are scene coordinates.

#include <QGraphicsItem>
#include <QImage>
#include <QList>
#include <QObject>

struct PaperParams;

class PaperItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)
    Q_PROPERTY(double w READ w WRITE setW NOTIFY wChanged)
    Q_PROPERTY(double h READ h WRITE setH NOTIFY hChanged)
    Q_PROPERTY(int colcount READ colcount WRITE setColcount NOTIFY colcountChanged)
    Q_PROPERTY(int colspacing READ colspacing WRITE setColspacing NOTIFY colspacingChanged)
    Q_PROPERTY(int horoffset READ horoffset WRITE setHoroffset NOTIFY horoffsetChanged)
    Q_PROPERTY(int veroffset READ veroffset WRITE setVeroffset NOTIFY veroffsetChanged)
    Q_PROPERTY(bool moreselect READ moreselect WRITE setMoreselect NOTIFY moreselectChanged)
    Q_PROPERTY(int shapeindex READ shapeindex WRITE setShapeindex NOTIFY shapeindexChanged)
    Q_PROPERTY(int rotate READ rotate WRITE setRotate NOTIFY rotateChanged)
    Q_PROPERTY(double zoomfactor READ zoomfactor WRITE setZoomfactor NOTIFY zoomfactorChanged)

public:
    enum PaperShape { Rectangle = 0, RoundRectangle = 1, Ellipse = 2 };
    // The scene is this many times the paper's unzoomed size, so the paper
    // stays inside it at any zoom the view offers.
    static constexpr double kSceneScale = 20.0;

    explicit PaperItem(QGraphicsItem *parent = nullptr);

    double w() const { return m_w; }
    double h() const { return m_h; }
    int colcount() const { return m_colcount; }
    int colspacing() const { return m_colspacing; }
    int horoffset() const { return m_horoffset; }
    int veroffset() const { return m_veroffset; }
    bool moreselect() const { return m_moreselect; }
    int shapeindex() const { return m_shapeindex; }
    int rotate() const { return m_rotate; }
    double zoomfactor() const { return m_zoomfactor; }

    // Sets the ten properties in record order and records their names, in the
    // same order, as the attributes the label writer stores.
    void setPaperProperties(const PaperParams &params);
    QList<const char *> attributeNames() const { return m_attributeNames; }

    // The scene rectangle of a document with a paper of wMm x hMm: the
    // paper's unzoomed size times kSceneScale, the paper in its middle.
    static QRectF sceneRectFor(double wMm, double hMm);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    // The label at 7 times its scene size, turned by rotate. Deselects every
    // element of the paper first so no selection frame ends up in the picture.
    QImage renderToImage();
    // Base64 text of a PNG thumbnail a tenth of renderToImage's size.
    QString previewImageBase64();

public slots:
    void setW(double w);
    void setH(double h);
    void setColcount(int colcount);
    void setColspacing(int colspacing);
    void setHoroffset(int horoffset);
    void setVeroffset(int veroffset);
    void setMoreselect(bool moreselect);
    void setShapeindex(int shapeindex);
    void setRotate(int rotate);
    void setZoomfactor(double zoomfactor);

signals:
    void wChanged(double w);
    void hChanged(double h);
    void colcountChanged(int colcount);
    void colspacingChanged(int colspacing);
    void horoffsetChanged(int horoffset);
    void veroffsetChanged(int veroffset);
    void moreselectChanged(bool moreselect);
    void shapeindexChanged(int shapeindex);
    void rotateChanged(int rotate);
    void zoomfactorChanged(double zoomfactor);

private:
    void deselectElements();
    QSize renderSize() const;
    QImage renderScaled(const QSize &size);
    QImage turned(const QImage &image) const;
    void geometryAboutToChange();

    double m_w = 0.0;
    double m_h = 0.0;
    int m_colcount = 1;
    int m_colspacing = 2;
    int m_horoffset = 0;
    int m_veroffset = 0;
    bool m_moreselect = false;
    int m_shapeindex = 1;
    int m_rotate = 0;
    double m_zoomfactor = 1.0;
    QList<const char *> m_attributeNames;
};
