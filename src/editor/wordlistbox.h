#pragma once

#include <QWidget>

class QItemSelectionModel;
class QLineEdit;
class QListView;
class WordListModel;

// The editor's word list box (DatabaseBox): a simple combo box, that is a search field
// above a list that is always open. The list is a view over the program's one word list
// box model and its selection, so every editor shows the current list, even one created
// after the list was loaded.
//
// Typing in the search field selects the first item that begins with the text, ignoring
// case, and scrolls it into view; when none does, nothing is selected. Choosing an item
// in the list puts its text in the search field, as a combo box's text follows its list.
class WordListBox : public QWidget
{
    Q_OBJECT

public:
    WordListBox(WordListModel &model, QItemSelectionModel &selection, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // The selected position, or -1.
    int selectedRow() const;
    // Selects the item at row (nothing when row is out of range) and shows it.
    void selectRow(int row);

    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }

Q_SIGNALS:
    // The selection changed, by the user or by the program (the box's Click).
    void clicked();
    // Double click on an item, or Enter in the box.
    void editRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchTextEdited(const QString &text);

    WordListModel &m_model;
    QItemSelectionModel &m_selection;
    QLineEdit *m_search = nullptr;
    QListView *m_list = nullptr;
    bool m_settingText = false;
};
