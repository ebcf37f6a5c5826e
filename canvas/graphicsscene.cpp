/*
 * Turns mouse input on a label into new elements, selections and commands, for one document whose
 * paper, element factories, undo stack and context menu it owns. A press in insert mode goes to
 * the factory of the chosen type, and the release finishes the element and returns to select mode;
 * otherwise the base class selects and drags. Selection changes meet in selectionChangedSlot,
 * which updates the property panel and the main window's commands; m_selectionBatch and
 * m_mouseHeld hold it back so that bulk changes and drag steps do not rebuild the panel each time.
 * createPaper has to run before registerItemFactories.
 */
#include "canvas/graphicsscene.h"

#include <QAction>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QSet>
#include <QUndoStack>
#include <QWebView>
#include <cmath>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/constants.h"
#include "items/itemfactory.h"
#include "properties/itemmanager.h"
#include "shell/ccustommenu.h"
#include "shell/helper.h"
#include "shell/imagehelper.h"
#include "shell/mainwidget.h"
#include "web/loadfonticonjs.h"

namespace {
// Yields null for a null item, for one that is not a QGraphicsObject and for an object that is no
// BaseItem, so callers test the result instead of the item.
BaseItem *asElement(QGraphicsItem *item)
{
    return item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
}
}

// Rounds x to six significant digits, then cuts, without rounding again, to at most count
// decimals: 12.3456789 becomes 12.3457 and with count 2 gives 12.34. Values below the cut keep
// their zeros, so 0.00012 with count 3 gives 0.000.
QString toTruncatedString(double x, int count)
{
    if (!std::isfinite(x))
        return QString::number(x);
    // Six significant digits as the general format gives them, but written
    // without an exponent: a panel field shows 0.0000012, never 1.2e-06.
    const double rounded = QString::number(x, 'g', 6).toDouble();
    QString text;
    // Zero needs its own branch because log10(0) is minus infinity, which cannot be converted to
    // int.
    if (rounded == 0.0) {
        text = QStringLiteral("0");
    } else {
        // Keeps six significant digits in fixed notation: 1234.5 has magnitude 3 and gets 2
        // decimals, 0.0000012 has magnitude -6 and gets 11. From 100000 up the number of decimals
        // is 0.
        const int magnitude = int(std::floor(std::log10(std::fabs(rounded))));
        const int decimals = qMax(0, 5 - magnitude);
        text = QString::number(rounded, 'f', decimals);
        // Zeros are stripped only behind a decimal point; without this test 100000 would shrink to
        // 1.
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
    }
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    return text.left(point + 1 + qMax(0, count));
}

// The undo stack is a child of the scene, so it is deleted by the QObject base, after the
// destructor below has removed the paper; commands must not touch the paper or its elements when
// they are destroyed.
GraphicsScene::GraphicsScene(QObject *parent)
    : QGraphicsScene(parent), m_undoStack(new QUndoStack(this))
{
    connect(this, SIGNAL(selectionChanged()), this, SLOT(selectionChangedSlot()));
}

GraphicsScene::~GraphicsScene()
{
    // Removing the elements changes the selection; nobody may build a panel
    // or command states for elements that are going away.
    disconnect(this, SIGNAL(selectionChanged()), this, SLOT(selectionChangedSlot()));
    // The elements reach the scene through the paper while they go, so the
    // paper goes first, before the base class tears the scene down.
    delete m_paperItem;
    m_paperItem = nullptr;
    qDeleteAll(m_itemFactories);
    // Built without a parent widget, so it has to be deleted by hand.
    delete m_contextMenu;
    if (g_currentScene == this)
        g_currentScene = nullptr;
}

void GraphicsScene::createPaper(const PaperParams &params)
{
    m_paperItem = new PaperItem;
    addItem(m_paperItem);
    m_paperItem->setPaperProperties(params);
}

void GraphicsScene::registerItemFactories()
{
    // Every factory places its elements on this document's paper, so the
    // paper must exist first.
    setItemFactory(BaseItem::Line, new LineItemFactory(m_paperItem));
    setItemFactory(BaseItem::Rectangle, new RectItemFactory(m_paperItem));
    setItemFactory(BaseItem::Ellipse, new EllipseItemFactory(m_paperItem));
    setItemFactory(BaseItem::Triangle, new TriangleItemFactory(m_paperItem));
    setItemFactory(BaseItem::Text, new TextItemFactory(m_paperItem));
    setItemFactory(BaseItem::Image, new ImageItemFactory(m_paperItem));
    setItemFactory(BaseItem::Barcode, new BarcodeItemFactory(m_paperItem));
    setItemFactory(BaseItem::QRCode, new QRCodeItemFactory(m_paperItem));
    setItemFactory(BaseItem::RichText, new RichTextItemFactory(m_paperItem));
    setItemFactory(BaseItem::FontIcon, new FontIconItemFactory(m_paperItem));
}

// Takes ownership of factory and deletes the one it replaces. Null just removes the entry.
void GraphicsScene::setItemFactory(int itemType, ItemFactory *factory)
{
    ItemFactory *old = m_itemFactories.value(itemType);
    // Setting the same factory again would otherwise delete the object that is about to be stored.
    if (old == factory)
        return;
    delete old;
    if (factory)
        m_itemFactories.insert(itemType, factory);
    else
        m_itemFactories.remove(itemType);
}

void GraphicsScene::setFirstViewDragMode(int mode)
{
    const QList<QGraphicsView *> allViews = views();
    if (!allViews.isEmpty())
        allViews.first()->setDragMode(QGraphicsView::DragMode(mode));
}

// Insert mode turns the rubber band off so that dragging to place a new element does not also draw
// a selection frame; any other mode turns it on.
void GraphicsScene::setMode(int mode)
{
    m_mode = mode;
    setFirstViewDragMode(mode == InsertMode ? QGraphicsView::NoDrag : QGraphicsView::RubberBandDrag);
}

void GraphicsScene::setInsertType(int itemType)
{
    m_insertType = itemType;
}

void GraphicsScene::setPasteOffset(const QPointF &offset)
{
    m_pasteOffsetX = offset.x();
    m_pasteOffsetY = offset.y();
}

QList<BaseItem *> GraphicsScene::selectedUnlockedItems() const
{
    QList<BaseItem *> result;
    for (QGraphicsItem *item : selectedItems()) {
        BaseItem *element = asElement(item);
        if (element && !element->lock())
            result.append(element);
    }
    return result;
}

// Position and size as stored, in the parent's coordinates and without rotation; locked elements
// are left out. selectionBoundingRect differs on both counts: it maps each box to the scene with
// the item's transforms applied, and counts locked elements.
QList<QRectF> GraphicsScene::selectedItemGeometries() const
{
    QList<QRectF> result;
    for (BaseItem *element : selectedUnlockedItems())
        result.append(QRectF(element->pos(), QSizeF(element->w(), element->h())));
    return result;
}

QRectF GraphicsScene::selectionBoundingRect() const
{
    // united() ignores a null rectangle, so this start value does not pull the origin into the
    // bounds: boxes from x 10 to 30 and 50 to 60 give 10 to 60. With no element selected it is
    // returned as it is.
    QRectF bounds(0, 0, 0, 0);
    for (QGraphicsItem *item : selectedItems()) {
        if (BaseItem *element = asElement(item))
            bounds = bounds.united(element->mapRectToScene(element->itemRect()));
    }
    return bounds;
}

// Runs change with the slot muted and announces the outcome once: selecting 20 elements one by one
// costs one announcement instead of up to 20. A nested call runs inside the outer batch, so only
// the outermost one compares and announces. Other receivers of selectionChanged still hear every
// step.
void GraphicsScene::changeSelectionAtOnce(const std::function<void()> &change)
{
    if (m_selectionBatch) {
        change();
        return;
    }
    const QList<QGraphicsItem *> before = selectedItems();
    m_selectionBatch = true;
    change();
    m_selectionBatch = false;
    // Only a change that left the selection as it was passes unannounced.
    const QList<QGraphicsItem *> after = selectedItems();
    if (after.size() != before.size()
        || QSet<QGraphicsItem *>(after.cbegin(), after.cend()) != QSet<QGraphicsItem *>(before.cbegin(), before.cend()))
        selectionChangedSlot();
}

void GraphicsScene::selectionChangedSlot()
{
    if (m_selectionBatch)
        return;
    const QList<QGraphicsItem *> items = selectedItems();
    // While a button is held the selection still changes with every step of
    // a drag; the panel is rebuilt once, for the final selection, on release.
    if (!m_mouseHeld) {
        if (items.isEmpty()) {
            if (g_mainWidget)
                g_mainWidget->setPropertyWidget(nullptr);
        } else if (this == g_currentScene) {
            // The panel edits g_currentScene's selection; a scene out of view
            // (a background tab, the print copy) must not take it over.
            ItemManager::instance()->showItemProperties(items);
        }
    }
    if (g_mainWidget)
        g_mainWidget->updateSelectionActions(items);
}

void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The icon picker is a pop-up of its own; working on the label closes it.
    if (QWidget *picker = LoadFontIconJS::instance()->webView)
        picker->hide();
    // Has to be set before the base handler runs, since that can change the selection and so call
    // selectionChangedSlot at once.
    m_mouseHeld = true;
    // The base class is left out in insert mode, so a press on an existing element neither selects
    // nor drags it. Without a factory for the type the press creates nothing.
    if (m_mode == InsertMode) {
        if (ItemFactory *factory = itemFactory(m_insertType)) {
            if (g_mainWidget)
                emit g_mainWidget->cancelItemSelected();
            else
                clearSelection();
            factory->createItemAt(event);
        }
    } else {
        QGraphicsScene::mousePressEvent(event);
    }
    update();
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Reports the position from the paper's top-left corner: with the corner at (-10, -10), scene
    // point (120, 80) is sent as (130, 90). boundingRect() is in the paper's own coordinates,
    // which match the scene's while the paper stays unmoved at the origin.
    const QPointF corner = m_paperItem ? m_paperItem->boundingRect().topLeft() : QPointF();
    emit mouseMovePosSignal(event->scenePos() - corner);
    if (m_mode != InsertMode)
        QGraphicsScene::mouseMoveEvent(event);
    update();
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    emit itemCreated();
    if (m_mouseHeld) {
        m_mouseHeld = false;
        selectionChangedSlot();
    }
    if (m_mode == InsertMode) {
        if (ItemFactory *factory = itemFactory(m_insertType)) {
            // Finished while the mode and type are still those of the insertion; afterwards both
            // are reset, so each insertion needs a new setMode and setInsertType.
            factory->finishItem(event);
            setMode(SelectMode);
            m_insertType = 0;
            const QList<QGraphicsView *> allViews = views();
            if (!allViews.isEmpty())
                allViews.first()->viewport()->setCursor(Qt::ArrowCursor);
        }
    } else {
        // A plain click on one of several selected elements narrows the selection only here; with
        // the flag already cleared, that change reaches the panel through the signal.
        QGraphicsScene::mouseReleaseEvent(event);
    }
    update();
}

void GraphicsScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    const int selected = selectedItems().size();
    if (selected == 0) {
        if (g_mainWidget)
            g_mainWidget->action_papersettings_triggered();
    } else if (selected == 1) {
        QGraphicsScene::mouseDoubleClickEvent(event);
    }
}

// The scene keeps the menu until the next call or its own destruction, so the returned pointer
// must not be deleted or kept. Actions and submenus are children of the menu and go with it,
// including those the current selection leaves out.
QMenu *GraphicsScene::buildContextMenu()
{
    delete m_contextMenu;
    auto *menu = new CCustomMenu;
    m_contextMenu = menu;
    menu->setObjectName(QStringLiteral("m_contentMenu"));
    Helper::instance()->setMenuStyle(menu, 30, 30, 10);
    menu->setFixedWidth(160);

    const QList<QGraphicsItem *> selection = selectedItems();
    bool anyLocked = false;
    for (QGraphicsItem *item : selection) {
        if (BaseItem *element = asElement(item))
            anyLocked = anyLocked || element->lock();
    }

    const ImageHelper *images = ImageHelper::instance();
    const auto contextAction = [&](int index, void (GraphicsScene::*slot)(bool)) {
        auto *action = new QAction(menu);
        images->decorateContextAction(action, index);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction *textEdit = contextAction(0, &GraphicsScene::textEditActionSlot);
    // One locked element in the selection is enough to switch this entry from index 1 to index 2.
    QAction *lock = contextAction(anyLocked ? 2 : 1, &GraphicsScene::lockActionSlot);
    QAction *group = contextAction(3, &GraphicsScene::groupActionSlot);
    QAction *copy = contextAction(4, &GraphicsScene::copyActionSlot);
    QAction *cut = contextAction(5, &GraphicsScene::cutActionSlot);
    QAction *remove = contextAction(6, &GraphicsScene::deleteActionSlot);
    QAction *paste = contextAction(7, &GraphicsScene::pasteActionSlot);
    QAction *labelSetup = contextAction(8, &GraphicsScene::labelSettingActionSlot);
    QAction *selectAll = contextAction(9, &GraphicsScene::allSelectActionSlot);
    QAction *fit = contextAction(10, &GraphicsScene::zoomFitActionSlot);

    const auto subMenu = [&](int kind) {
        auto *sub = new CCustomMenu(menu);
        images->createLayerAlignMenus(sub, kind);
        return sub;
    };
    const auto arrangeAction = [&](QMenu *sub, int index, void (GraphicsScene::*slot)(bool)) {
        auto *action = new QAction(sub);
        images->decorateArrangeAction(action, index, false);
        connect(action, &QAction::triggered, this, slot);
        sub->addAction(action);
        return action;
    };
    CCustomMenu *align = subMenu(0);
    // A braced list is evaluated left to right, so the order here is the order in the submenu. The
    // last two entries must stay at positions 6 and 7, because the enabling loop below tells them
    // apart by index.
    const QList<QAction *> alignActions = {
        arrangeAction(align, 0, &GraphicsScene::topAlignmentActionSlot),
        arrangeAction(align, 1, &GraphicsScene::bottomAlignmentActionSlot),
        arrangeAction(align, 2, &GraphicsScene::leftAlignmentActionSlot),
        arrangeAction(align, 3, &GraphicsScene::rightAlignmentActionSlot),
        arrangeAction(align, 4, &GraphicsScene::horCenterActionSlot),
        arrangeAction(align, 5, &GraphicsScene::verCenterActionSlot),
        arrangeAction(align, 6, &GraphicsScene::horSameActionSlot),
        arrangeAction(align, 7, &GraphicsScene::verSameActionSlot),
    };
    CCustomMenu *layer = subMenu(1);
    const QList<QAction *> layerActions = {
        arrangeAction(layer, 10, &GraphicsScene::moveTopActionSlot),
        arrangeAction(layer, 8, &GraphicsScene::moveLastActionSlot),
        arrangeAction(layer, 9, &GraphicsScene::moveNextActionSlot),
        arrangeAction(layer, 11, &GraphicsScene::moveBottomActionSlot),
    };

    if (selection.isEmpty()) {
        menu->addAction(selectAll);
        menu->addSeparator();
        menu->addAction(paste);
        menu->addSeparator();
        menu->addAction(fit);
        menu->addSeparator();
        menu->addAction(labelSetup);
        menu->addSeparator();
        paste->setEnabled(m_pasteAvailable);
    } else {
        menu->addAction(textEdit);
        menu->addSeparator();
        menu->addAction(lock);
        menu->addSeparator();
        menu->addAction(group);
        menu->addSeparator();
        menu->addAction(copy);
        menu->addAction(cut);
        menu->addAction(remove);
        menu->addSubMenu(align);
        menu->addSubMenu(layer);
        menu->addSeparator();
        menu->addAction(labelSetup);

        // Grouping and in-place text editing are not offered from the canvas.
        textEdit->setEnabled(false);
        group->setEnabled(false);
        align->setEnabled(true);
        // Distributing needs elements between the two outer ones.
        for (int i = 0; i < alignActions.size(); ++i)
            alignActions[i]->setEnabled(i < 6 || selection.size() > 2);
        // Restacking moves one element relative to the others.
        const bool single = selection.size() == 1;
        layer->setEnabled(single);
        for (QAction *action : layerActions)
            action->setEnabled(single);
    }
    return menu;
}

void GraphicsScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // On X11 the menu opens on the press and takes the release itself, so the
    // release that would end the press never reaches the scene: end it here
    // and give the panel the selection the press made.
    if (m_mouseHeld) {
        m_mouseHeld = false;
        selectionChangedSlot();
    }
    // Built only now, so that its entries match the selection after the press. exec() returns when
    // the menu closes, and a chosen entry's slot runs before that.
    QMenu *menu = buildContextMenu();
    event->accept();
    menu->exec(QCursor::pos());
}

// Connected by buildContextMenu, but its entry stays disabled there; the same holds for
// groupActionSlot.
void GraphicsScene::textEditActionSlot(bool)
{
}

void GraphicsScene::groupActionSlot(bool)
{
}

// The remaining menu entries run the main window's command of the same name,
// which acts on the current scene like the menu bar and the shortcuts do.
#define GRAPHICSSCENE_RELAY(slotName, command)                                                    \
    void GraphicsScene::slotName(bool)                                                            \
    {                                                                                             \
        if (g_mainWidget)                                                                         \
            g_mainWidget->command();                                                              \
    }

// The bool that triggered() sends is ignored, and without a main window the entries do nothing.
GRAPHICSSCENE_RELAY(lockActionSlot, action_lock_triggered)
GRAPHICSSCENE_RELAY(copyActionSlot, action_copy_triggered)
GRAPHICSSCENE_RELAY(cutActionSlot, action_cut_triggered)
GRAPHICSSCENE_RELAY(pasteActionSlot, action_paste_triggered)
GRAPHICSSCENE_RELAY(deleteActionSlot, action_del_triggered)
GRAPHICSSCENE_RELAY(allSelectActionSlot, action_allselect_triggered)
GRAPHICSSCENE_RELAY(zoomFitActionSlot, action_zoomfit_triggered)
GRAPHICSSCENE_RELAY(labelSettingActionSlot, action_papersettings_triggered)
GRAPHICSSCENE_RELAY(topAlignmentActionSlot, action_alitop_triggered)
GRAPHICSSCENE_RELAY(bottomAlignmentActionSlot, action_alibottom_triggered)
GRAPHICSSCENE_RELAY(leftAlignmentActionSlot, action_alileft_triggered)
GRAPHICSSCENE_RELAY(rightAlignmentActionSlot, action_aliright_triggered)
GRAPHICSSCENE_RELAY(horCenterActionSlot, action_horcenter_triggered)
GRAPHICSSCENE_RELAY(verCenterActionSlot, action_vercenter_triggered)
GRAPHICSSCENE_RELAY(horSameActionSlot, action_horsame_triggered)
GRAPHICSSCENE_RELAY(verSameActionSlot, action_versame_triggered)
GRAPHICSSCENE_RELAY(moveTopActionSlot, action_movetop_triggered)
GRAPHICSSCENE_RELAY(moveLastActionSlot, action_movelast_triggered)
GRAPHICSSCENE_RELAY(moveNextActionSlot, action_movenext_triggered)
GRAPHICSSCENE_RELAY(moveBottomActionSlot, action_movebottom_triggered)

#undef GRAPHICSSCENE_RELAY
