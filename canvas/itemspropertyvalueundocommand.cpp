#include "canvas/undocommands.h"

#include <QGraphicsItem>

#include "canvas/graphicsscene.h"
#include "items/baseitem.h"
#include "items/itemattributes.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/valuestructs.h"

namespace {

// Sets a value only on an element that holds it, so a row shared by a mixed
// selection never plants a dynamic property on an element of another kind.
void setValue(BaseItem *element, const char *key, const QVariant &value)
{
    if (ItemAttributes::holds(element, key))
        ItemAttributes::setHeldValue(element, key, value);
}

// Restores one element's value of the row or property `name`; `other` is the
// element's value on the far side of the edit, from which the position rows
// take their offset.
void applyValue(BaseItem *element, const QString &name, const QVariant &v, const QVariant &other)
{
    const QByteArray key = name.toLatin1();
    // Composite panel rows first; a plain attribute of the element's table is
    // restored by the one conversion the panel's own edit went through.
    if (name == QLatin1String("rect")) {
        const QRectF t = v.toRectF();
        const QRectF o = other.toRectF();
        // Positions are absolute in the parent, so the offset goes on unturned
        // and a turned element comes back exactly to its recorded place.
        moveAndResizeTo(element, QPointF(t.x() - o.x(), t.y() - o.y()), t);
    } else if (name == QLatin1String("l")) {
        moveAndResizeTo(element, QPointF(v.toDouble() - other.toDouble(), 0),
                        QRectF(v.toDouble(), element->y(), element->w(), element->h()));
    } else if (name == QLatin1String("t")) {
        moveAndResizeTo(element, QPointF(0, v.toDouble() - other.toDouble()),
                        QRectF(element->x(), v.toDouble(), element->w(), element->h()));
    } else if (name == QLatin1String("text")) {
        // The data source stays: the row's edit never changes it, and the
        // offered column names are not element state.
        const TextDataStruct r = v.value<TextDataStruct>();
        setValue(element, "text", r.text);
        setValue(element, "currentdata", r.currentdata);
    } else if (name == QLatin1String("promptname")) {
        const KeyPromptStruct r = v.value<KeyPromptStruct>();
        setValue(element, "keyinput", r.keyinput ? 1 : 0);
        setValue(element, "promptname", r.promptname);
    } else if (name == QLatin1String("fontbius")) {
        const FontBIUSStruct r = v.value<FontBIUSStruct>();
        setValue(element, "fontbold", r.fontbold);
        setValue(element, "fontitalic", r.fontitalic);
        setValue(element, "fontunderline", r.fontunderline);
        setValue(element, "fontstrikeout", r.fontstrikeout);
    } else if (name == QLatin1String("mirrorblack")) {
        const MirrorBlackStruct r = v.value<MirrorBlackStruct>();
        setValue(element, "hormirror", r.hormirror);
        setValue(element, "blackground", r.blackground);
    } else if (name == QLatin1String("imagewidget")) {
        const ImageEmbedStruct r = v.value<ImageEmbedStruct>();
        setValue(element, "image", r.image);
        setValue(element, "embeddocument", r.embeddocument);
    } else if (name == QLatin1String("richtextbutton")) {
        setValue(element, "richtext", v.toString());
    } else if (ItemAttributes::find(element->itemtype(), key.constData())) {
        // fontsize arrives as the panel's text: the property reads it as a number.
        setValue(element, key.constData(), v);
    }
}

}

ItemsPropertyValueUndoCommand::ItemsPropertyValueUndoCommand(const QList<QGraphicsItem *> &items,
                                                             const QString &name,
                                                             const QVariantList &oldValues,
                                                             const QVariantList &newValues,
                                                             const QList<QRectF> &oldGeometries)
    : m_items(items), m_name(name), m_oldValues(oldValues), m_newValues(newValues)
    , m_oldGeometries(oldGeometries)
{
    if (!m_oldGeometries.isEmpty())
        m_newGeometries = geometriesOf(items);
    markDocumentModified();
}

QList<QRectF> ItemsPropertyValueUndoCommand::geometriesOf(const QList<QGraphicsItem *> &items)
{
    QList<QRectF> geometries;
    for (QGraphicsItem *item : items) {
        auto *element = item ? qobject_cast<BaseItem *>(item->toGraphicsObject()) : nullptr;
        geometries << (element ? QRectF(element->pos(), QSizeF(element->w(), element->h())) : QRectF());
    }
    return geometries;
}

ItemsPropertyValueUndoCommand::~ItemsPropertyValueUndoCommand() = default;

void ItemsPropertyValueUndoCommand::apply(const QVariantList &target, const QVariantList &other,
                                          const QList<QRectF> &geometries)
{
    const ItemAttributes::HistoryReplay replay;
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsObject *object = m_items.at(i) ? m_items.at(i)->toGraphicsObject() : nullptr;
        auto *element = qobject_cast<BaseItem *>(object);
        if (!element)
            continue;
        applyValue(element, m_name, target.value(i), other.value(i));
        // After the value: the value's own resizing is what this undoes.
        if (i < geometries.size() && !geometries.at(i).isNull()) {
            const QRectF &g = geometries.at(i);
            const BaseItem::GeometryRestore exact;
            moveAndResizeTo(element, g.topLeft() - element->pos(), g);
        }
    }
    // The elements recorded here, not the current selection: the user may
    // have selected others since the edit.
    if (ItemProWidget *panel = ItemManager::instance()->currentPanel)
        panel->refreshProperty(m_name, m_items);
    // Each content source has rows of its own: a panel built for the source
    // being undone would keep showing rows the elements no longer use.
    if (m_name == QLatin1String("datasource") && g_currentScene
        && !g_currentScene->selectedItems().isEmpty())
        ItemManager::instance()->showItemProperties(g_currentScene->selectedItems());
    markDocumentModified();
}

void ItemsPropertyValueUndoCommand::undo()
{
    apply(m_oldValues, m_newValues, m_oldGeometries);
    m_undone = true;
}

void ItemsPropertyValueUndoCommand::redo()
{
    if (m_undone)
        apply(m_newValues, m_oldValues, m_newGeometries);
}
