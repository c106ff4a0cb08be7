/*
 * Backs a word list box with a list of text-and-number items; each change runs inside Qt's reset,
 * insert or remove notifications, so attached views and selections follow it.
 */
#include "wordlistmodel.h"

#include <algorithm>

int WordListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children: a valid parent asks for rows under an item, and there are none.
    return parent.isValid() ? 0 : count();
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Item &entry = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entry.text;
    case ItemDataRole:
        return entry.itemData;
    default:
        return {};
    }
}

void WordListModel::clear()
{
    // An empty list skips the reset, so views and selections are not disturbed for nothing.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void WordListModel::setItems(QList<Item> items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void WordListModel::append(const QString &text, int itemData)
{
    insert(count(), text, itemData);
}

void WordListModel::append(QList<Item> items)
{
    if (items.isEmpty())
        return;
    // Rows are inclusive: appending 3 items to a list of 5 announces rows 5 to 7.
    beginInsertRows({}, count(), count() + int(items.size()) - 1);
    m_items.append(std::move(items));
    endInsertRows();
}

void WordListModel::insert(int row, const QString &text, int itemData)
{
    // For example, row -2 becomes 0, and row 99 in a 5-item list becomes 5, which is an append.
    row = std::clamp(row, 0, count());
    beginInsertRows({}, row, row);
    m_items.insert(row, Item{text, itemData});
    endInsertRows();
}

void WordListModel::remove(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_items.removeAt(row);
    endRemoveRows();
}

void WordListModel::remove(int row, int count)
{
    if (count <= 0 || row < 0 || row + count > this->count())
        return;
    beginRemoveRows({}, row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
}

void WordListModel::setText(int row, const QString &text)
{
    if (row < 0 || row >= count())
        return;
    m_items[row].text = text;
    const QModelIndex changed = index(row);
    // Only the text changed, so views hear of its two roles and not of the item data.
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}
