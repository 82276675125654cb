/*
 * Presents a fixed string list as a flat list model. rowCount counts rows only at the top level,
 * data serves the display role, and headerData numbers the sections.
 */
#include "StringListModel.h"

StringListModel::StringListModel(const QStringList &strings, QObject *parent)
    : QAbstractListModel(parent)
    , m_strings(strings)
{
}

int StringListModel::rowCount(const QModelIndex &parent) const
{
    // A list has no children below its rows.
    return parent.isValid() ? 0 : m_strings.size();
}

QVariant StringListModel::data(const QModelIndex &index, int role) const
{
    // A row outside the list or any other role yields an empty variant.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_strings.size() || role != Qt::DisplayRole)
        return QVariant();
    return m_strings.at(index.row());
}

QVariant StringListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    return orientation == Qt::Horizontal ? tr("Column %1").arg(section) : tr("Row %1").arg(section);
}
