// The data table's preview model.

#include "printing/tablemodel.h"

TableModel::TableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TableModel::setData(const QMap<QString, QStringList> &table)
{
    // Views drop their indexes and ask for everything again after the reset, so both members must
    // change between the begin and the end call.
    beginResetModel();
    m_data = table;
    m_columns.clear();
    m_columns.reserve(table.size());
    for (auto it = m_data.cbegin(); it != m_data.cend(); ++it)
        m_columns.append(it.value());
    endResetModel();
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children in a flat table, so a valid parent gives 0. Otherwise the first
    // column in key order sets the row count.
    if (parent.isValid() || m_columns.isEmpty())
        return 0;
    return m_columns.constFirst().size();
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns.size();
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.column() >= m_columns.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const QStringList &column = m_columns.at(index.column());
    // Columns may differ in length; a shorter one shows blank cells below its last value.
    if (index.row() >= column.size())
        return QVariant();
    return column.at(index.row());
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows and columns are numbered alike, section 0 showing 1.
    Q_UNUSED(orientation)
    if (role != Qt::DisplayRole)
        return QVariant();
    return section + 1;
}
