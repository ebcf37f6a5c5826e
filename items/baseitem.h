#pragma once
// The base of every design element. An element's whole editable state is a set
// of named Qt properties, so the panel, the label document, the clipboard, the
// undo commands and the print copy read and write any element by name without
// knowing its class. Geometry is held in scene pixels and travels in
// millimetres under the keys "l", "t", "w" and "h".

#include <QGraphicsObject>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class PaperItem;

class BaseItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(int itemtype READ itemtype WRITE setItemtype NOTIFY itemtypeChanged)
    Q_PROPERTY(double w READ w WRITE setW NOTIFY wChanged)
    Q_PROPERTY(double h READ h WRITE setH NOTIFY hChanged)
    Q_PROPERTY(bool focusitem READ focusitem WRITE setFocusitem NOTIFY focusitemChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY lockChanged)
    Q_PROPERTY(int rotateposition READ rotateposition WRITE setRotateposition NOTIFY rotatepositionChanged)
    // Not a label attribute: the print copy switches the out-of-paper frame off.
    Q_PROPERTY(bool markOutsidePaper READ markOutsidePaper WRITE setMarkOutsidePaper
               NOTIFY markOutsidePaperChanged DESIGNABLE false STORED false)

public:
    // Values of the itemtype property; they key the factory map, the label
    // file and the clipboard.
    enum ItemType : int {
        Line = 1, Rectangle = 2, Ellipse = 3, Triangle = 4, Text = 5,
        Image = 6, Barcode = 7, QRCode = 8, RichText = 9, FontIcon = 10
    };
    // Values of rotateposition: the point the element turns about.
    enum RotatePosition : int {
        Center = 0, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight
    };
    // Drag state of the mouse handling: what a drag does.
    enum DragMode : int { NoDrag = 0, Move, ResizeVertical, ResizeHorizontal, ResizeBDiag, ResizeFDiag };

    explicit BaseItem(QGraphicsItem *parent = nullptr);

    int itemtype() const { return m_itemtype; }
    double w() const { return m_w; }
    double h() const { return m_h; }
    bool focusitem() const { return m_focusitem; }
    bool lock() const { return m_lock; }
    int rotateposition() const { return m_rotateposition; }
    bool markOutsidePaper() const { return m_showOutsideFrame; }

    // Rebuilds the element's drawing after a change of its content.
    Q_SLOT virtual void refreshContent();
    // Draws what the element shows inside itemRect().
    virtual void paintContent(QPainter *painter) = 0;
    // The ordered attribute names the label writer stores for this element.
    virtual QList<const char *> attributeNames() = 0;
    // The smallest size, in scene pixels, that setW and setH allow.
    virtual QSizeF minimumSize() = 0;
    // The size a text takes in this element's font; 0 x 0 for elements without text.
    virtual QSizeF textSize(const QString &text);
    // Whether an element whose old text was empty takes the new text's width.
    virtual bool widthFollowsText();

    // The element's own rectangle: the paper's top-left corner with size (w, h).
    QRectF itemRect() const;
    // Offset of the rotation origin from the top-left of itemRect().
    QPointF rotationOrigin() const;
    void setRotationAroundOrigin(double degrees);
    // A scene displacement expressed in the element's unrotated axes.
    QPointF rotateVector(double dx, double dy) const;
    // Moves by (dx, dy) and sets w, then h, all in scene pixels.
    void moveAndResize(double dx, double dy, double w, double h);
    // Scales the offset from the paper's corner and the size by the ratio of
    // a new zoom to the old one. A zoom is no edit: a text keeps its font
    // size rather than taking one from its scaled height.
    void rescaleForZoom(double ratio);
    // The resize handles in item coordinates, in the order TL, BR, BL, TR, TM, BM, LM, RM
    // restricted to the handles this kind of element has.
    QPolygonF handlePoints() const;

    // Keeps the imported table's column names. The content elements
    // (BaseDatabase) also rebind a column-bound element to them.
    virtual void setDatabaseColumns(const QStringList &columns);
    QStringList databaseColumns() const { return m_databaseColumns; }
    // The element's copy of the imported table: column name to its values.
    void setDatabaseValues(const QMap<QString, QStringList> &values) { m_databaseValues = values; }
    QMap<QString, QStringList> databaseValues() const { return m_databaseValues; }

    // The paper this element lies on, or null while it has none.
    PaperItem *paper() const;
    // While one lives, setH only stores the height: a text's font size does
    // not follow it. Undo puts back a recorded geometry after the recorded
    // font size, and neither may then overwrite the other.
    class GeometryRestore
    {
    public:
        GeometryRestore() { ++s_geometryRestores; }
        ~GeometryRestore() { --s_geometryRestores; }
        GeometryRestore(const GeometryRestore &) = delete;
        GeometryRestore &operator=(const GeometryRestore &) = delete;
    };

    // Asks the panel to re-read one row for the current scene's selected elements.
    static void refreshPanelRow(const QString &row);
    // Called by the paper before its size or zoom changes: itemRect follows
    // the paper's rectangle, so the scene index must hear of it in advance.
    void paperGeometryAboutToChange();

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

public slots:
    void setItemtype(int itemtype);
    void setW(double w);
    void setH(double h);
    void setFocusitem(bool focusitem);
    void setLock(bool lock);
    void setRotateposition(int rotateposition);
    void setMarkOutsidePaper(bool mark);

    void selectItemSlot();
    void cancelItemSelectedSlot();
    // Panel edits relayed by the scene; each applies only to selected elements.
    void boolValueChangedSlot(const char *key, bool value);
    void intValueChangedSlot(const char *key, int value);
    void doubleValueChangedSlot(const char *key, double value);
    void stringValueChangedSlot(const char *key, const QString &value);
    void stringListValueChangedSlot(const char *key, QStringList value);
    void rotatepositionChangedSlot(int rotateposition);

signals:
    void itemtypeChanged(int itemtype);
    void wChanged(double w);
    void hChanged(double h);
    void focusitemChanged(bool focusitem);
    void lockChanged(bool lock);
    void rotatepositionChanged(int rotateposition);
    void markOutsidePaperChanged(bool mark);

protected:
    // Canvas mouse handling (items/baseiteminteraction.cpp): the cursor of the
    // handle under the mouse, moving and resizing by dragging, one undo record
    // per drag, and the rich-text editor on a double click.
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

    // Mouse state of the canvas interaction.
    QPointF m_lastScenePos;
    bool m_pressed = false;
    bool m_moved = false;
    int m_dragMode = NoDrag;
    int m_handleSide = 0;
    QList<BaseItem *> m_movedItems;
    QList<QRectF> m_oldGeometries;

private:
    void repaintCurrentScene();
    bool isOutsidePaper() const;

    int m_itemtype = 0;
    double m_w = 0.0;
    double m_h = 0.0;
    bool m_focusitem = false;
    bool m_lock = false;
    int m_rotateposition = Center;
    bool m_showOutsideFrame = true;
    static int s_geometryRestores;
    bool m_rescalingForZoom = false;
    QStringList m_databaseColumns;
    QMap<QString, QStringList> m_databaseValues;
};
