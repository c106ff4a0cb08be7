#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The items of a word list box: a text and an integer value per item (the index of
// the item's entry in its table). Kept compact: two fields per item, no per-item objects.
class WordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    struct Item
    {
        QString text;
        int itemData = 0;
    };

    // Role under which data() gives an item's itemData.
    static constexpr int ItemDataRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_items.size()); }
    const Item &item(int row) const { return m_items.at(row); }
    QString text(int row) const { return m_items.at(row).text; }
    int itemDataAt(int row) const { return m_items.at(row).itemData; }
    const QList<Item> &items() const { return m_items; }

    void clear();
    // Out-of-range rows are ignored by remove() and setText(); insert() clamps its row.
    // Replaces every item at once (one reset, not one insertion per item).
    void setItems(QList<Item> items);
    void append(const QString &text, int itemData);
    // Appends every item at once (one insertion, not one per item).
    void append(QList<Item> items);
    void insert(int row, const QString &text, int itemData);
    void remove(int row);
    // Removes count items from row on; a range not wholly inside the list is ignored.
    void remove(int row, int count);
    void setText(int row, const QString &text);

private:
    QList<Item> m_items;
};
