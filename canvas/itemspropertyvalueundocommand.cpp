#include "canvas/undocommands.h"

#include <QGraphicsItem>
#include <QSet>

#include "canvas/graphicsscene.h"
#include "items/baseitem.h"
#include "properties/itemmanager.h"
#include "properties/itemprowidget.h"
#include "properties/valuestructs.h"

namespace {

// Sets a property only on an element that has it, so a row shared by a mixed
// selection never plants a dynamic property on an element of another kind.
void setElementProperty(BaseItem *element, const char *name, const QVariant &value)
{
    if (element->metaObject()->indexOfProperty(name) >= 0)
        element->setProperty(name, value);
}

const QSet<QString> &boolNames()
{
    static const QSet<QString> names{
        QStringLiteral("lock"), QStringLiteral("hormirror"), QStringLiteral("blackground"),
        QStringLiteral("fontbold"), QStringLiteral("fontitalic"), QStringLiteral("fontunderline"),
        QStringLiteral("fontstrikeout"), QStringLiteral("memory")};
    return names;
}

const QSet<QString> &intNames()
{
    static const QSet<QString> names{
        QStringLiteral("rotateposition"), QStringLiteral("linetype"), QStringLiteral("pattern"),
        QStringLiteral("datasource"), QStringLiteral("addorsub"), QStringLiteral("repeat"),
        QStringLiteral("interval"), QStringLiteral("dateformat"), QStringLiteral("year"),
        QStringLiteral("month"), QStringLiteral("day"), QStringLiteral("timeformat"),
        QStringLiteral("hour"), QStringLiteral("minute"), QStringLiteral("second"),
        QStringLiteral("alignment"), QStringLiteral("radius"), QStringLiteral("textposition"),
        QStringLiteral("barcodetype"), QStringLiteral("qrcodetype")};
    return names;
}

const QSet<QString> &doubleNames()
{
    static const QSet<QString> names{QStringLiteral("w"), QStringLiteral("h"),
                                     QStringLiteral("linewidth"), QStringLiteral("fontsize")};
    return names;
}

// Restores one element's value of the row or property `name`; `other` is the
// element's value on the far side of the edit, from which the position rows
// take their offset.
void applyValue(BaseItem *element, const QString &name, const QVariant &v, const QVariant &other)
{
    const QByteArray key = name.toLatin1();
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
    } else if (boolNames().contains(name)) {
        setElementProperty(element, key, v.toBool());
    } else if (name == QLatin1String("rotate")) {
        element->setRotationAroundOrigin(v.toInt());
    } else if (intNames().contains(name)) {
        setElementProperty(element, key, v.toInt());
    } else if (doubleNames().contains(name)) {
        // fontsize arrives as the panel's text; QVariant reads it as a number.
        setElementProperty(element, key, v.toDouble());
    } else if (name == QLatin1String("richtext") || name == QLatin1String("fontfamily")) {
        setElementProperty(element, key, v.toString());
    } else if (name == QLatin1String("text")) {
        // The data source stays: the row's edit never changes it, and the
        // offered column names are not element state.
        const TextDataStruct r = v.value<TextDataStruct>();
        setElementProperty(element, "text", r.text);
        setElementProperty(element, "currentdata", r.currentdata);
    } else if (name == QLatin1String("promptname")) {
        const KeyPromptStruct r = v.value<KeyPromptStruct>();
        setElementProperty(element, "keyinput", r.keyinput ? 1 : 0);
        setElementProperty(element, "promptname", r.promptname);
    } else if (name == QLatin1String("fontbius")) {
        const FontBIUSStruct r = v.value<FontBIUSStruct>();
        setElementProperty(element, "fontbold", r.fontbold);
        setElementProperty(element, "fontitalic", r.fontitalic);
        setElementProperty(element, "fontunderline", r.fontunderline);
        setElementProperty(element, "fontstrikeout", r.fontstrikeout);
    } else if (name == QLatin1String("mirrorblack")) {
        const MirrorBlackStruct r = v.value<MirrorBlackStruct>();
        setElementProperty(element, "hormirror", r.hormirror);
        setElementProperty(element, "blackground", r.blackground);
    } else if (name == QLatin1String("imagewidget")) {
        const ImageEmbedStruct r = v.value<ImageEmbedStruct>();
        setElementProperty(element, "image", r.image);
        setElementProperty(element, "embeddocument", r.embeddocument);
    } else if (name == QLatin1String("richtextbutton")) {
        setElementProperty(element, "richtext", v.toString());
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
