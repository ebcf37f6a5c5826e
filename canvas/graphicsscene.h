#pragma once
// The design canvas of one document tab. It owns the document's paper, the
// element factories, the undo stack and the canvas context menu; it runs the
// select and insert modes, turns selection changes into panel and command
// state updates, reports the mouse position and relays the panel's value
// signals to the elements.

#include <QGraphicsScene>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <functional>

class BaseItem;
class ItemFactory;
class PaperItem;
class QDomElement;
class QMenu;
class QUndoStack;
struct PaperParams;

// x in general notation with six significant digits, cut after at most count
// characters behind the decimal point, without further rounding.
QString toTruncatedString(double x, int count);

class GraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum Mode : int { SelectMode = 0, InsertMode = 1 };

    explicit GraphicsScene(QObject *parent = nullptr);
    ~GraphicsScene() override;

    void createPaper(const PaperParams &params);
    void registerItemFactories();
    // Rescales every element of the paper from the old to the new zoom and
    // stores the new zoom in the paper; not an edit, so nothing is undoable.
    void zoomItems(double oldZoom, double newZoom);

    PaperItem *paperItem() const { return m_paperItem; }
    QUndoStack *undoStack() const { return m_undoStack; }

    // The factory map, keyed by element type; the scene owns the factories.
    const QMap<int, ItemFactory *> &itemFactories() const { return m_itemFactories; }
    ItemFactory *itemFactory(int itemType) const { return m_itemFactories.value(itemType); }
    // Takes ownership; replaces (and deletes) a factory already kept for the type.
    void setItemFactory(int itemType, ItemFactory *factory);

    void setMode(int mode);
    int mode() const { return m_mode; }
    void setInsertType(int itemType);
    int insertType() const { return m_insertType; }

    // Offset added to pasted elements, scene pixels.
    QPointF pasteOffset() const { return QPointF(m_pasteOffsetX, m_pasteOffsetY); }
    void setPasteOffset(const QPointF &offset);
    // Whether the context menu offers Paste: set when element data reached the
    // clipboard while this document was current.
    bool pasteAvailable() const { return m_pasteAvailable; }
    void setPasteAvailable(bool available) { m_pasteAvailable = available; }
    // Set from a mouse press on the canvas until the following release.
    bool isMouseHeld() const { return m_mouseHeld; }

    // Runs a change of many elements' selection as one: the panel and the
    // command states follow once, at its end, instead of at every element.
    void changeSelectionAtOnce(const std::function<void()> &change);

    QList<BaseItem *> selectedUnlockedItems() const;
    // Position in the parent and (w, h) of each selectedUnlockedItems() entry.
    QList<QRectF> selectedItemGeometries() const;
    QRectF selectionBoundingRect() const;

    // Clipboard and deletion of the selected elements (canvas/sceneclipboard.cpp).
    // The clipboard carries the label document of the elements as
    // "application/itemData"; cut, delete and paste are undoable.
    void copySelectedItems();
    void cutSelectedItems();
    void deleteSelectedItems();
    void pasteItems();

    // Arrangement of the selection in scene axes (canvas/scenearrange.cpp),
    // each pushing one undo command after its edit.
    void alignLeft();
    void alignRight();
    void alignTop();
    void alignBottom();
    void alignHorizontalCenter();
    void alignVerticalCenter();
    void distributeHorizontally();
    void distributeVertically();
    // Restack the one selected element; refused at the top or bottom with a message.
    void moveItemToTop();
    void moveItemUp();
    void moveItemDown();
    void moveItemToBottom();
    void toggleLock();
    // Adds the degrees to every selected element's rotation, wrapping at 360.
    void rotateSelectedItems(int degrees);
    // The style toggles of the selected text elements.
    void toggleInverse();
    void toggleBold();
    void toggleItalic();
    void toggleUnderline();
    void toggleStrikeout();

    // Selects the element above the selection in the stacking order, wrapping
    // from the top to the bottom one (canvas/scenekeys.cpp).
    void selectNextItem();

    // Builds the canvas context menu afresh for the current selection and
    // returns it; the scene owns it until the next build.
    QMenu *buildContextMenu();
    QMenu *contextMenu() const { return m_contextMenu; }

signals:
    void mouseMovePosSignal(QPointF pos);
    void selectItemSignal();
    void itemCreated();
    void boolValueChanged(const char *key, bool value);
    void intValueChanged(const char *key, int value);
    void doubleValueChanged(const char *key, double value);
    void stringValueChanged(const char *key, QString value);
    void stringListValueChanged(const char *key, QStringList value);

public slots:
    void selectionChangedSlot();

    void textEditActionSlot(bool checked);
    void lockActionSlot(bool checked);
    void groupActionSlot(bool checked);
    void copyActionSlot(bool checked);
    void cutActionSlot(bool checked);
    void pasteActionSlot(bool checked);
    void deleteActionSlot(bool checked);
    void allSelectActionSlot(bool checked);
    void zoomFitActionSlot(bool checked);
    void labelSettingActionSlot(bool checked);
    void topAlignmentActionSlot(bool checked);
    void bottomAlignmentActionSlot(bool checked);
    void leftAlignmentActionSlot(bool checked);
    void rightAlignmentActionSlot(bool checked);
    void horCenterActionSlot(bool checked);
    void verCenterActionSlot(bool checked);
    void horSameActionSlot(bool checked);
    void verSameActionSlot(bool checked);
    void moveTopActionSlot(bool checked);
    void moveLastActionSlot(bool checked);
    void moveNextActionSlot(bool checked);
    void moveBottomActionSlot(bool checked);

protected:
    // Tab steps the selection instead of moving the keyboard focus.
    bool event(QEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    // Arrow keys move the unlocked selection, Shift with an arrow resizes it.
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setFirstViewDragMode(int mode);
    // The selected items sorted by ascending stacking value.
    QList<QGraphicsItem *> selectedItemsByStacking() const;
    // Puts the document of the elements on the clipboard as "application/itemData".
    void putOnClipboard(const QList<QGraphicsItem *> &items);
    // Takes the elements off the paper, renumbers the rest and records the cut or deletion.
    void takeOutItems(const QList<QGraphicsItem *> &items);
    // The element of one "drawobj" built on the paper at the paste offset
    // with the stacking value; null for other types.
    BaseItem *pasteElement(const QDomElement &node, int zValue);
    // Aligns the unlocked selection on the reference coordinate of the edge.
    void alignSelection(int edge);
    void distributeSelection(Qt::Orientation orientation);
    // Restacks the one selected element to the index that `target` gives for
    // (index, count); refused, with the message, when `refused` holds.
    void restackSelection(int (*target)(int index, int count), bool (*refused)(int index, int count),
                          const QString &message);
    // Flips or sets a bool property of the selected text elements and records it.
    void toggleTextProperty(const char *name, bool allTheSame, const QString &panelRow);

    PaperItem *m_paperItem = nullptr;
    QMap<int, ItemFactory *> m_itemFactories;
    int m_mode = SelectMode;
    int m_insertType = 0;
    double m_pasteOffsetX = 0.0;
    double m_pasteOffsetY = 0.0;
    bool m_pasteAvailable = false;
    bool m_mouseHeld = false;
    // Set while a command changes the selection element by element; the
    // panel and the command states follow once, at its end.
    bool m_selectionBatch = false;
    QUndoStack *m_undoStack = nullptr;
    QMenu *m_contextMenu = nullptr;
};
