#pragma once
// The live picture of the label stock on the new-label dialog's "Label
// Preview" page: one outlined cell per label in its columns and rows with
// their gaps and offsets, and the label's width and height marked beside it.

#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>

class QGraphicsScene;

// One label cell, outlined in the chosen PaperShape.
class Privewitem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    Privewitem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent = nullptr);

    void setShape(int shape);
    int cellShape() const { return m_shape; }
    QRectF rect() const { return m_rect; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int m_shape = 0;
    QRectF m_rect;
};

// A dimension marked "<n>mm": horizontal for the label width; the height's
// vertical span is PrivewpaperRight, which draws the same text.
class Privewpaper : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    Privewpaper(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent = nullptr);

    void setLength(int millimetres);
    int length() const { return m_length; }
    QRectF rect() const { return m_rect; }
    // The text the dimension shows.
    QString text() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QRectF m_rect;
    int m_length = 0;
};

class PrivewpaperRight : public Privewpaper
{
    Q_OBJECT
public:
    PrivewpaperRight(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

// Keeps its own copy of the eight layout values ("width", "height", "column",
// "row", "columnspace", "rowspace", "marginleft", "margintop") and redraws
// everything after each change. It never looks at a document. The parent must
// offer the signal labelPropertyChanged(QMap<QString,QVariant>&), through
// which the preview learns every change.
class LabelPreview : public QGraphicsView
{
    Q_OBJECT
public:
    explicit LabelPreview(QWidget *parent);
    ~LabelPreview() override;

    // What the preview holds and shows, for the dialog and the tests.
    QMap<QString, QVariant> layout() const { return m_layout; }
    int rectShape() const { return m_shape; }
    QGraphicsRectItem *sheet() const { return m_sheet; }

public slots:
    // Takes the entries in key order up to the first key that is no layout
    // value, then redraws.
    void onLabelPropertyChanged(QMap<QString, QVariant> &changes);
    void setRectshape(int shape);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildPreview();
    // Shows the sheet whole: scaled down when it and its dimensions are
    // larger than the viewport, never enlarged.
    void fitToViewport();

    QMap<QString, QVariant> m_layout;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsRectItem *m_sheet = nullptr;
    int m_shape = 0;
};
