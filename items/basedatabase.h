#pragma once
// The first content layer: where an element's content comes from
// (datasource: 0 fixed text, 1 data column, 2 serial number, 3 date, 4 time)
// and the bound column. Each source keeps its own text list, so switching a
// source away and back shows what that source showed before.

#include "items/baseitem.h"

#include <QString>
#include <QStringList>

class BaseDatabase : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(int datasource READ datasource WRITE setDatasource NOTIFY datasourceChanged)
    Q_PROPERTY(QString currentdata READ currentdata WRITE setCurrentdata NOTIFY currentdataChanged)

public:
    enum DataSourceKind : int { Constant = 0, Database = 1, Serial = 2, Date = 3, Time = 4 };

    explicit BaseDatabase(QGraphicsItem *parent = nullptr);

    int datasource() const { return m_datasource; }
    QString currentdata() const { return m_currentdata; }

    // The text list a source keeps; empty for a value outside 0 to 4.
    QStringList sourceTexts(int source) const;

    // Keeps the column names; an element bound to a data column then shows
    // its column's current value, moves to the first column when its own is
    // not among them, or shows noDatabaseText() when there are none.
    void setDatabaseColumns(const QStringList &columns) override;

    // What a column-bound element shows while no table is imported.
    static QString noDatabaseText() { return QStringLiteral("no database!"); }

public slots:
    void setDatasource(int datasource);
    void setCurrentdata(const QString &currentdata);

    // Rebuilds the shown text for a newly chosen source.
    void dataSourceChangedSlot(int source);
    // Keeps the shown text as the text of the current source.
    void saveSourceText();

signals:
    void datasourceChanged(int datasource);
    void currentdataChanged(const QString &currentdata);

protected:
    // Sets the element's type, then asks the data manager for the imported
    // table: the manager hands it only to element types with a data source.
    void requestDataTable(int itemtype);

    // The text the element shows. Elements without text (the picture) keep
    // the defaults: nothing is shown and nothing changes.
    virtual QStringList shownText() const;
    virtual void showText(const QStringList &text);

    // The list of a source, or null for a value outside 0 to 4.
    QStringList *sourceTextList(int source);
    const QStringList *sourceTextList(int source) const;

    // The date format row this element uses: barcodes cannot encode the
    // first four (Chinese) formats and use row 4 instead.
    int effectiveDateFormat(int format) const;
    // A fresh date or time text of the element's format, without offsets.
    QString freshDateText() const;
    QString freshTimeText() const;

    QStringList m_constantTexts;
    QStringList m_databaseTexts;
    QStringList m_serialTexts;
    QStringList m_dateTexts;
    QStringList m_timeTexts;

private:
    // The column's value at the current record, as the data manager gives it.
    static QString columnText(const QString &column);

    int m_datasource = Constant;
    QString m_currentdata;
};
