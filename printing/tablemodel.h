#pragma once
// The preview of a data table: columns in the table's key order, rows and
// columns headed 1, 2, 3 ... (never by the column names). Shared by the data
// import dialog, the print dialog's record table and the print copy.

#include <QAbstractTableModel>
#include <QMap>
#include <QStringList>
#include <QVector>

class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit TableModel(QObject *parent = nullptr);

    // Replaces the table and resets the model. Not the item model's editing
    // entry: the preview cannot be edited.
    void setData(const QMap<QString, QStringList> &table);
    QMap<QString, QStringList> tableData() const { return m_data; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QMap<QString, QStringList> m_data;
    // The columns of m_data in key order, so a cell is found without walking
    // the map: the view asks for every visible cell on each repaint.
    QVector<QStringList> m_columns;
};
