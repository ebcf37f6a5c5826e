// Mouse input goes through the window system (QPA) rather than straight to
// the widget, so a move carries the buttons pressed before it, as it does for
// a real mouse.
#define QTEST_QPA_MOUSE_HANDLING
#include "canvasview.h"

#include <QGraphicsObject>
#include <QMetaProperty>
#include <QtTest>
#include <cmath>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/baseitem.h"
#include "items/constants.h"

// The previous global scene is saved before the body replaces it and put back by the destructor,
// so views that overlap in time must be destroyed in reverse order of creation.
CanvasView::CanvasView(double wMm, double hMm, int rotate)
    : m_scene(new GraphicsScene), m_previousScene(g_currentScene)
{
    g_currentScene = m_scene;
    m_scene->setSceneRect(PaperItem::sceneRectFor(wMm, hMm));
    PaperParams params;
    params.w = wMm;
    params.h = hMm;
    params.shapeindex = PaperItem::Rectangle;
    params.rotate = rotate;
    // The paper has to exist before anything calls paper(), as the centring at the end of this
    // constructor does.
    m_scene->createPaper(params);
    m_scene->registerItemFactories();

    m_view.setScene(m_scene);
    m_view.setDragMode(QGraphicsView::RubberBandDrag);
    m_view.setMouseTracking(true);
    m_view.resize(700, 500);
    m_view.rotate(rotate);
    m_view.show();
    // Mouse input reaches only a window that is shown.
    if (!QTest::qWaitForWindowExposed(&m_view))
        qWarning("CanvasView: the view was never exposed");
    // Centring depends on the viewport's size and the view's rotation, so it comes after both are
    // set.
    m_view.centerOn(paper()->boundingRect().center());
}

CanvasView::~CanvasView()
{
    // m_view is a member and outlives this body, so it lets go of the scene before the scene is
    // deleted. The global pointer is restored last and still names this scene while it is being
    // destroyed.
    m_view.setScene(nullptr);
    delete m_scene;
    g_currentScene = m_previousScene;
}

PaperItem *CanvasView::paper() const
{
    return m_scene->paperItem();
}

QPointF CanvasView::paperCorner() const
{
    return paper()->boundingRect().topLeft();
}

QPoint CanvasView::viewPoint(const QPointF &scenePos) const
{
    return m_view.mapFromScene(scenePos);
}

QPointF CanvasView::deliveredScenePos(const QPointF &scenePos) const
{
    // Mouse events carry whole pixels, so the scene position an element receives can differ from
    // the one asked for. In an unrotated, unscaled view x = 10.4 lands on the pixel for 10, and 10
    // is returned; compare results with this value, not the requested one.
    return m_view.mapToScene(viewPoint(scenePos));
}

void CanvasView::hover(const QPointF &scenePos)
{
    QTest::mouseMove(m_view.viewport(), viewPoint(scenePos));
}

void CanvasView::press(const QPointF &scenePos, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mousePress(m_view.viewport(), button, modifiers, viewPoint(scenePos));
}

void CanvasView::move(const QPointF &scenePos, Qt::KeyboardModifiers modifiers)
{
    // QTest::mouseMove takes no modifiers, so the general mouseEvent is used to carry them. No
    // button is passed because the move itself changes none.
    QTest::mouseEvent(QTest::MouseMove, m_view.viewport(), Qt::NoButton, modifiers, viewPoint(scenePos));
}

void CanvasView::release(const QPointF &scenePos, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mouseRelease(m_view.viewport(), button, modifiers, viewPoint(scenePos));
}

void CanvasView::doubleClick(const QPointF &scenePos)
{
    QTest::mouseDClick(m_view.viewport(), Qt::LeftButton, Qt::NoModifier, viewPoint(scenePos));
}

void CanvasView::drag(const QPointF &from, const QPointF &by, Qt::KeyboardModifiers modifiers)
{
    // The pointer is brought to the start before the press, without modifiers. As by is an offset,
    // a drag by (10, 4) moves to from + (5, 2), then to from + (10, 4), and releases there.
    hover(from);
    press(from, modifiers);
    // In two steps, so the element sees a first and a later move.
    move(from + by / 2, modifiers);
    move(from + by, modifiers);
    release(from + by, modifiers);
}

BaseItem *CanvasView::insertAt(int itemType, const QPointF &scenePos)
{
    // The new element is recognised as the paper's child that was missing from this list, so it
    // must be taken before the click.
    const QList<QGraphicsItem *> before = paper()->childItems();
    m_scene->setMode(GraphicsScene::InsertMode);
    m_scene->setInsertType(itemType);
    hover(scenePos);
    press(scenePos);
    release(scenePos);
    for (QGraphicsItem *item : paper()->childItems()) {
        // Null as well when the first new child is not a BaseItem, since toGraphicsObject and
        // qobject_cast both pass null on.
        if (!before.contains(item))
            return qobject_cast<BaseItem *>(item->toGraphicsObject());
    }
    return nullptr;
}

QVariantMap elementState(const BaseItem *item)
{
    QVariantMap state;
    // metaObject is virtual, so this describes the element's concrete class and its own properties
    // are included, not just those of BaseItem.
    const QMetaObject *meta = item->metaObject();
    // QObject's and QGraphicsObject's own properties are the graphics item's
    // state, listed explicitly below; pointers among them say nothing.
    for (int i = QGraphicsObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        state.insert(QString::fromLatin1(property.name()), property.read(item));
    }
    for (const QByteArray &name : item->dynamicPropertyNames())
        state.insert(QString::fromLatin1(name), item->property(name));
    // A declared property cannot have "@" in its name, so these keys do not collide with the ones
    // read through the meta-object.
    state.insert(QStringLiteral("@pos"), item->pos());
    state.insert(QStringLiteral("@rotation"), item->rotation());
    state.insert(QStringLiteral("@origin"), item->transformOriginPoint());
    state.insert(QStringLiteral("@z"), item->zValue());
    state.insert(QStringLiteral("@visible"), item->isVisible());
    // Parent and scene are reduced to whether they are set, which lets states taken from different
    // scenes compare equal.
    state.insert(QStringLiteral("@onPaper"), item->parentItem() != nullptr);
    state.insert(QStringLiteral("@inScene"), item->scene() != nullptr);
    return state;
}

namespace {
bool closeEnough(double a, double b)
{
    // The tolerance is relative, but never below 1e-6, so values near zero can still match: 1000
    // and 1000.0005 are equal within 0.001, and so are 0 and 0.0000005.
    return std::fabs(a - b) <= 1e-6 * qMax(1.0, qMax(std::fabs(a), std::fabs(b)));
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    // The tolerance needs both sides to be doubles; a double against another type goes to
    // QVariant's own comparison below.
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double)
        return closeEnough(a.toDouble(), b.toDouble());
    if (a.userType() == QMetaType::QPointF && b.userType() == QMetaType::QPointF) {
        const QPointF p = a.toPointF();
        const QPointF q = b.toPointF();
        return closeEnough(p.x(), q.x()) && closeEnough(p.y(), q.y());
    }
    return a == b;
}

QString shown(const QVariant &value)
{
    QString text;
    // The temporary QDebug ends with this statement, so its output is all in text before the
    // return.
    QDebug(&text) << value;
    return text;
}
}

QString stateDifference(const QVariantMap &expected, const QVariantMap &actual)
{
    // QVariantMap keeps its keys sorted, so equal lists mean the same set of properties, and each
    // lookup below finds its key.
    if (expected.keys() != actual.keys())
        return QStringLiteral("different properties");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QVariant other = actual.value(it.key());
        // Stops at the first difference in key order; "@" sorts before letters, so a changed
        // "@pos" is reported ahead of a property such as "width".
        if (!sameValue(it.value(), other))
            return QStringLiteral("%1: expected %2, got %3").arg(it.key(), shown(it.value()), shown(other));
    }
    return QString();
}
