/*
 * Decides which text an element shows for its content source. Five lists hold the texts, one list
 * per source; dataSourceChangedSlot picks a list, or asks the data manager for a column's value,
 * and hands the result to the virtual showText. saveSourceText runs the other way, from shownText
 * into the list of the current source. setDatasource stores and announces the value and calls
 * refreshContent, but does not choose the new text itself.
 */
#include "items/basedatabase.h"

#include "items/constants.h"
#include "printing/dateconversion.h"
#include "printing/datamanager.h"
#include "properties/itemmanager.h"

#include <QDate>
#include <QTime>

namespace {
// The date and time lists get no initial text: being empty is what makes dataSourceChangedSlot
// fetch today's date or the current time.
const QString kInitialText = QStringLiteral("12345678");
// Barcodes cannot show the four Chinese date formats.
constexpr int kFirstBarcodeDateFormat = 4;
}

BaseDatabase::BaseDatabase(QGraphicsItem *parent)
    : BaseItem(parent)
    , m_constantTexts{kInitialText}
    , m_databaseTexts{kInitialText}
    , m_serialTexts{kInitialText}
{
}

void BaseDatabase::setDatasource(int datasource)
{
    if (m_datasource == datasource)
        return;
    m_datasource = datasource;
    emit datasourceChanged(datasource);
    refreshContent();
}

void BaseDatabase::setCurrentdata(const QString &currentdata)
{
    if (m_currentdata == currentdata)
        return;
    m_currentdata = currentdata;
    emit currentdataChanged(currentdata);
}

QStringList BaseDatabase::sourceTexts(int source) const
{
    const QStringList *list = sourceTextList(source);
    return list ? *list : QStringList();
}

QStringList *BaseDatabase::sourceTextList(int source)
{
    // qAsConst selects the const overload, which holds the one switch; without it this method
    // would call itself forever. The cast only takes off the const that qAsConst added.
    return const_cast<QStringList *>(qAsConst(*this).sourceTextList(source));
}

const QStringList *BaseDatabase::sourceTextList(int source) const
{
    switch (source) {
    case Constant: return &m_constantTexts;
    case Database: return &m_databaseTexts;
    case Serial: return &m_serialTexts;
    case Date: return &m_dateTexts;
    case Time: return &m_timeTexts;
    default: return nullptr;
    }
}

QStringList BaseDatabase::shownText() const
{
    return {};
}

void BaseDatabase::showText(const QStringList &)
{
}

int BaseDatabase::effectiveDateFormat(int format) const
{
    // On a barcode row 2 becomes 4 and row 6 stays 6. The type must be set before this is called,
    // or the row passes through unraised.
    if (itemtype() == Barcode)
        return qMax(format, kFirstBarcodeDateFormat);
    return format;
}

QString BaseDatabase::freshDateText() const
{
    // The format is declared in a derived class, so it is read by name; an element without that
    // property gets row 0 here.
    const int format = effectiveDateFormat(property("dateformat").toInt());
    return DateConversion::instance()->formatDate(QDate::currentDate(),
                                                  ItemManager::instance()->dateFormatAt(format));
}

QString BaseDatabase::freshTimeText() const
{
    const int format = property("timeformat").toInt();
    return DateConversion::instance()->formatTime(QTime::currentTime(),
                                                  ItemManager::instance()->timeFormatAt(format));
}

void BaseDatabase::dataSourceChangedSlot(int source)
{
    switch (source) {
    case Constant:
        showText(m_constantTexts);
        break;
    case Database: {
        const QStringList columns = databaseColumns();
        if (columns.isEmpty()) {
            showText({noDatabaseText()});
            break;
        }
        // An element with no column yet binds to the first one; currentdataChanged goes out only
        // after the text has been shown.
        const QString column = m_currentdata.isEmpty() ? columns.first() : m_currentdata;
        showText({columnText(column)});
        if (m_currentdata.isEmpty())
            setCurrentdata(column);
        break;
    }
    case Serial:
        showText(m_serialTexts);
        break;
    case Date:
        if (m_dateTexts.isEmpty())
            m_dateTexts.append(freshDateText());
        showText(m_dateTexts);
        break;
    case Time:
        if (m_timeTexts.isEmpty())
            m_timeTexts.append(freshTimeText());
        showText(m_timeTexts);
        break;
    default:
        break;
    }
}

void BaseDatabase::requestDataTable(int itemtype)
{
    setItemtype(itemtype);
    if (g_dataManager)
        g_dataManager->setItemDatabase(this);
}

QString BaseDatabase::columnText(const QString &column)
{
    return g_dataManager ? g_dataManager->getCurrentText(column) : DataManager::noDatabaseText();
}

void BaseDatabase::setDatabaseColumns(const QStringList &columns)
{
    BaseItem::setDatabaseColumns(columns);
    // The names are already kept at this point, so an element on another source can still be
    // switched to a column later.
    if (m_datasource != Database)
        return;
    // Through showText, so an element without a text of its own (the
    // picture) keeps its column binding and gains no stray text.
    if (columns.isEmpty()) {
        showText({noDatabaseText()});
    } else if (columns.contains(m_currentdata)) {
        showText({columnText(m_currentdata)});
    } else {
        showText({columnText(columns.first())});
        setCurrentdata(columns.first());
    }
}

void BaseDatabase::saveSourceText()
{
    // The target is the list of the current source, so call this before setDatasource; afterwards
    // the old text would land in the new source's list.
    if (QStringList *list = sourceTextList(m_datasource))
        *list = shownText();
}
