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
        element->moveAndResize(t.x() - o.x(), t.y() - o.y(), t.width(), t.height());
    } else if (name == QLatin1String("l")) {
        element->moveAndResize(v.toDouble() - other.toDouble(), 0, element->w(), element->h());
    } else if (name == QLatin1String("t")) {
        element->moveAndResize(0, v.toDouble() - other.toDouble(), element->w(), element->h());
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
                                                             const QVariantList &newValues)
    : m_items(items), m_name(name), m_oldValues(oldValues), m_newValues(newValues)
{
    markDocumentModified();
}

ItemsPropertyValueUndoCommand::~ItemsPropertyValueUndoCommand() = default;

void ItemsPropertyValueUndoCommand::apply(const QVariantList &target, const QVariantList &other)
{
    const ItemAttributes::HistoryReplay replay;
    for (int i = 0; i < m_items.size(); ++i) {
        QGraphicsObject *object = m_items.at(i) ? m_items.at(i)->toGraphicsObject() : nullptr;
        if (auto *element = qobject_cast<BaseItem *>(object))
            applyValue(element, m_name, target.value(i), other.value(i));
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
    apply(m_oldValues, m_newValues);
    m_undone = true;
}

void ItemsPropertyValueUndoCommand::redo()
{
    if (m_undone)
        apply(m_newValues, m_oldValues);
}
