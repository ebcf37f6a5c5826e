#include "printing/datamanager.h"

#include "canvas/graphicsscene.h"
#include "canvas/paperitem.h"
#include "items/baseitem.h"
#include "items/constants.h"

DataManager::DataManager(QObject *parent)
    : QObject(parent)
{
}

void DataManager::refreshData()
{
    if (g_databasePath.isEmpty())
        return;

    // Reading g_databasePath again into the table comes first, once the
    // data-file readers are part of this class; until then the table in
    // memory is what the elements are bound to.

    // Clamped before the elements are handed the table, which already shows
    // them the current record: a record past the end would first blank their
    // texts, and a text element shrinks with a blanked text for good.
    clampCurrentRecord();
    const QList<BaseItem *> elements = currentPaperElements();
    for (BaseItem *element : elements)
        setItemDatabase(element);

    if (m_tableData.isEmpty())
        return;

    // An element whose column lacks the current record keeps its text; the
    // other elements are still brought up to date.
    const int index = m_currentRecord - 1;
    for (BaseItem *element : elements) {
        // A picture bound to a column has no text to show the value in.
        if (!isBoundToColumn(element) || element->metaObject()->indexOfProperty("text") < 0)
            continue;
        const QStringList values = m_tableData.value(element->property("currentdata").toString());
        if (index < values.size())
            element->setProperty("text", QStringList(values.at(index)));
    }
    if (g_currentScene)
        g_currentScene->update();
}

bool DataManager::setItemDatabase(BaseItem *element)
{
    if (!element || m_tableData.isEmpty() || !hasDataSource(element))
        return false;
    element->setDatabaseValues(m_tableData);
    element->setDatabaseColumns(m_colunm_name);
    return true;
}

QString DataManager::getCurrentText(const QString &column) const
{
    if (m_tableData.isEmpty())
        return noDatabaseText();
    const QStringList values = m_tableData.value(column);
    const int index = m_currentRecord - 1;
    if (index < 0 || index >= values.size())
        return QString();
    return values.at(index);
}

void DataManager::clampCurrentRecord()
{
    const int lastRecord = qMax(1, m_recordCount - 1);
    m_currentRecord = qBound(1, m_currentRecord, lastRecord);
}

QList<BaseItem *> DataManager::currentPaperElements()
{
    QList<BaseItem *> elements;
    if (!g_currentScene || !g_currentScene->paperItem())
        return elements;
    const QList<QGraphicsItem *> children = g_currentScene->paperItem()->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *element = qobject_cast<BaseItem *>(child->toGraphicsObject()))
            elements.append(element);
    }
    return elements;
}

bool DataManager::hasDataSource(const BaseItem *element)
{
    switch (element->itemtype()) {
    case BaseItem::Text:
    case BaseItem::Image:
    case BaseItem::Barcode:
    case BaseItem::QRCode:
        return true;
    default:
        return false;
    }
}

bool DataManager::isBoundToColumn(const BaseItem *element)
{
    return hasDataSource(element) && element->property("datasource").toInt() == 1;
}
