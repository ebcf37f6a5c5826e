#pragma once
// The one table of variable data of the whole program: the columns of an
// imported spreadsheet or text file with their values, one value per record,
// and the current record. Elements with a data source (text, picture, barcode,
// 2-D code) get a copy of the table and show the value of their bound column at
// the current record.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class BaseItem;

class DataManager : public QObject
{
    Q_OBJECT
public:
    explicit DataManager(QObject *parent = nullptr);

    // What an element bound to a column shows while no table is loaded.
    static QString noDatabaseText() { return QStringLiteral("no databse!"); }

public slots:
    // Re-binds the current label's elements to the table and shows the current
    // record in the bound ones. Does nothing while no data file is named.
    void refreshData();
    // Hands the table and its column names to one element. False, leaving the
    // element alone, when no table is loaded or the element has no data source.
    bool setItemDatabase(BaseItem *element);
    // The column's value at the current record; "" for a column the table
    // lacks or a record beyond the column's values; noDatabaseText() while no
    // table is loaded.
    QString getCurrentText(const QString &column) const;

protected:
    // Filled by the data-file readers; every column holds one value per record.
    QMap<QString, QStringList> m_tableData;
    // The keys of m_tableData in the map's (text) order.
    QStringList m_colunm_name;
    // Counted from 1.
    int m_currentRecord = 1;
    // The number of records plus one; 0 before the first load.
    int m_recordCount = 0;

private:
    // Keeps the current record between 1 and the last record.
    void clampCurrentRecord();
    // The elements on the paper of the current scene, in child order.
    static QList<BaseItem *> currentPaperElements();
    static bool hasDataSource(const BaseItem *element);
    static bool isBoundToColumn(const BaseItem *element);
};
