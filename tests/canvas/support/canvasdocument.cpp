/*
 * Builds a scene with one paper, puts elements on it from parameter structs and reduces each
 * element to a property map, so that a test can compare the document before and after a command.
 * Elements are held as guarded pointers in a fixed order, which lets two snapshots be compared
 * index by index. The scene is the current one from construction to destruction, so nested
 * documents must end in the reverse order of their creation. Modal widgets are answered from a
 * timer, because the command that opens one is still running at that moment.
 */
#include "canvasdocument.h"

#include <QApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

#include "canvas/paperitem.h"
#include "document/creationrecords.h"
#include "items/constants.h"
#include "items/lineitem.h"
#include "items/rectitem.h"
#include "items/textitem.h"
#include "items/unitconversion.h"
#include "shell/messagewidget.h"

namespace CanvasTest {

ElementState stateOf(BaseItem *element)
{
    ElementState state;
    const QMetaObject *meta = element->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        // Object-tree views that hold no element state of their own.
        if (name == "children" || name == "effect" || name == "parent")
            continue;
        // The origin of a turn means nothing while the element is not turned.
        if (name == "transformOriginPoint" && element->rotation() == 0)
            continue;
        state.insert(QString::fromLatin1(name), property.read(element));
    }
    // Written after the property loop, so a property with one of these names is replaced by the
    // value read here.
    state.insert(QStringLiteral("l"), element->x());
    state.insert(QStringLiteral("t"), element->y());
    state.insert(QStringLiteral("rotate"), element->rotation());
    state.insert(QStringLiteral("zvalue"), element->zValue());
    state.insert(QStringLiteral("onpaper"), element->paper() != nullptr);
    state.insert(QStringLiteral("inscene"), element->scene() != nullptr);
    return state;
}

namespace {
// The tolerance grows with a but never falls below 1e-9: around 200 it is 2e-7, around 0.001 still
// 1e-9. Only a sets the scale, and the callers pass the expected value there.
bool near(double a, double b)
{
    return qAbs(a - b) <= 1e-9 * qMax(1.0, qAbs(a));
}

// Geometry round-trips through divisions; allow for their rounding.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Both sides must hold the same type to get the tolerance; everything else goes to QVariant's
    // own comparison.
    if (a.userType() == QMetaType::Double && b.userType() == QMetaType::Double)
        return near(a.toDouble(), b.toDouble());
    if (a.userType() == QMetaType::QPointF && b.userType() == QMetaType::QPointF)
        return near(a.toPointF().x(), b.toPointF().x()) && near(a.toPointF().y(), b.toPointF().y());
    return a == b;
}

// Seventeen significant digits tell any two different doubles apart, so a reported mismatch does
// not print the same number twice.
QString shown(const QVariant &value)
{
    if (value.userType() == QMetaType::QPointF)
        return QStringLiteral("(%1, %2)").arg(value.toPointF().x(), 0, 'g', 17).arg(value.toPointF().y(), 0, 'g', 17);
    if (value.userType() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    return value.toString();
}
}

QString difference(const ElementState &expected, const ElementState &actual)
{
    // Map keys come sorted, so equal lists mean equal sets of names, and the lookup by key below
    // cannot meet a missing entry. A deleted element, whose state is empty, is told from a live
    // one here.
    if (expected.keys() != actual.keys())
        return QStringLiteral("property names differ");
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!sameValue(it.value(), actual.value(it.key())))
            return QStringLiteral("%1: expected %2, got %3")
                .arg(it.key(), shown(it.value()), shown(actual.value(it.key())));
    }
    return QString();
}

QString difference(const SceneState &expected, const SceneState &actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 elements expected, %2 found").arg(expected.size()).arg(actual.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QString d = difference(expected.at(i), actual.at(i));
        if (!d.isEmpty())
            return QStringLiteral("element %1: %2").arg(i).arg(d);
    }
    return QString();
}

// The old current scene is saved in the initializer list, before the body overwrites the global.
Document::Document(double wMm, double hMm, double zoom, int rotate)
    : m_previous(g_currentScene)
{
    g_currentScene = &m_scene;
    PaperParams params;
    params.w = wMm;
    params.h = hMm;
    params.rotate = rotate;
    params.zoomfactor = zoom;
    params.shapeindex = PaperItem::Rectangle;
    m_scene.setSceneRect(PaperItem::sceneRectFor(wMm, hMm));
    m_scene.createPaper(params);
    m_scene.registerItemFactories();
}

// Runs before the members are destroyed, so the global no longer points at this scene while it is
// torn down.
Document::~Document()
{
    g_currentScene = m_previous;
}

PaperItem *Document::paper() const
{
    return m_scene.paperItem();
}

QUndoStack *Document::stack() const
{
    return m_scene.undoStack();
}

QRectF Document::paperRect() const
{
    return paper()->mapRectToScene(paper()->boundingRect());
}

RectItem *Document::addRect(double l, double t, double w, double h)
{
    RectItemParams params;
    params.l = l;
    params.t = t;
    params.w = w;
    params.h = h;
    // Counted before the element is constructed with the paper as its parent, so the new one is
    // not included: on a paper without children the first element gets 1 and the next 2, each
    // above those before it.
    params.zvalue = paper()->childItems().size() + 1;
    auto *element = new RectItem(paper());
    element->applyItemParams(params);
    m_elements.append(element);
    return element;
}

TextItem *Document::addText(const QString &text, double l, double t)
{
    TextItemParams params;
    params.l = l;
    params.t = t;
    params.zvalue = paper()->childItems().size() + 1;
    params.text = QStringList{text};
    params.fontsize = 12;
    auto *element = new TextItem(paper());
    // A new text takes the width of its first text.
    element->applyItemParams(params, false);
    element->moveAndResize(0, 0, element->textSize(text).width(), element->h());
    m_elements.append(element);
    return element;
}

LineItem *Document::addLine(double l, double t, double w, double h)
{
    LineItemParams params;
    params.l = l;
    params.t = t;
    params.w = w;
    params.h = h;
    params.zvalue = paper()->childItems().size() + 1;
    auto *element = new LineItem(paper());
    element->applyItemParams(params);
    m_elements.append(element);
    return element;
}

// A deleted element stays in the list as a null pointer, which keeps the indexes in step with
// state().
QList<BaseItem *> Document::elements() const
{
    QList<BaseItem *> result;
    for (const QPointer<BaseItem> &element : m_elements)
        result.append(element.data());
    return result;
}

void Document::watchNewElements()
{
    for (QGraphicsItem *child : paper()->childItems()) {
        // Children that are not graphics objects give null here and are passed over. The contains
        // test makes repeated calls harmless.
        auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject());
        if (element && !m_elements.contains(element))
            m_elements.append(element);
    }
}

SceneState Document::state() const
{
    SceneState result;
    for (const QPointer<BaseItem> &element : m_elements)
        result.append(element ? stateOf(element) : ElementState());
    return result;
}

// The old selection is dropped first, so exactly the given elements end up selected; each entry
// must be a live element.
void Document::select(const QList<BaseItem *> &elements)
{
    m_scene.clearSelection();
    for (BaseItem *element : elements)
        element->setSelected(true);
}

ModalScript::ModalScript()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(5);
}

void ModalScript::answerMessage(int button)
{
    // The button is captured by value because the step runs after this method has returned.
    // Returning false leaves the step queued and makes poll() treat the widget as unexpected.
    m_steps.append([this, button](QWidget *modal) {
        auto *box = qobject_cast<MessageWidget *>(modal);
        if (!box)
            return false;
        // The text is read before the click, since the click may close the box.
        messages << box->findChild<QLabel *>(QStringLiteral("label"))->text();
        box->findChild<QPushButton *>(QStringLiteral("pushButton%1").arg(button))->click();
        return true;
    });
}

void ModalScript::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // At most one step is used per tick, and it leaves the queue only once it has accepted the
    // widget.
    if (!m_steps.isEmpty() && m_steps.constFirst()(modal)) {
        m_steps.removeFirst();
        return;
    }
    // Nothing here clears this list, so finished() stays false from now on even if the later steps
    // succeed.
    unexpected << QString::fromLatin1(modal->metaObject()->className());
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

}
