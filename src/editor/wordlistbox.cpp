/*
 * Binds a search field to a list view over a shared word-list model and selection model. Typing in
 * the field selects the first matching row, and choosing a row in the list writes its text back to
 * the field. The field's textChanged and the selection's selectionChanged would feed each other;
 * m_settingText is true only while setText runs, so text the program writes never starts a new
 * search. An event filter on both children turns Enter into editRequested and the field's Up and
 * Down keys into steps through the list.
 */
#include "wordlistbox.h"

#include "wordlists/findword.h"
#include "wordlists/wordlistmodel.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

WordListBox::WordListBox(WordListModel &model, QItemSelectionModel &selection, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_selection(selection)
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("SearchField"));
    m_search->setAccessibleName(tr("Word List"));
    m_search->setAccessibleDescription(tr("Type the beginning of a word to find it in the list"));
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("WordListView"));
    //: The list of the words of the file being edited.
    m_list->setAccessibleName(tr("Word List"));
    m_list->setModel(&model);
    m_list->setSelectionModel(&selection);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true); // the largest lists lay out in constant time
    m_list->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the box goes to the field, so typing starts a search at once.
    setFocusProxy(m_search);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_search);
    layout->addWidget(m_list, 1);

    // Any change but the program's own is typing: keys, paste, or an assistive tool
    // that sets the text.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_settingText)
            searchTextEdited(text);
    });
    // This runs for every change, including a clear made by selectRow, so clicked is emitted even
    // when no row is left selected.
    connect(&selection, &QItemSelectionModel::selectionChanged, this, [this] {
        const int row = selectedRow();
        // The list's own choice shows in the field; the field's typing is left alone.
        if (row >= 0 && m_list->hasFocus())
            setText(m_model.text(row));
        if (row >= 0)
            m_list->scrollTo(m_model.index(row));
        Q_EMIT clicked();
    });
    connect(m_list, &QListView::doubleClicked, this, &WordListBox::editRequested);
    m_search->installEventFilter(this);
    m_list->installEventFilter(this);
}

QString WordListBox::text() const
{
    return m_search->text();
}

void WordListBox::setText(const QString &text)
{
    // The guard holds m_settingText true only for this call and then restores its earlier value,
    // so the textChanged this causes skips the search.
    const QScopedValueRollback guard(m_settingText, true);
    m_search->setText(text);
}

int WordListBox::selectedRow() const
{
    const QModelIndexList rows = m_selection.selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void WordListBox::selectRow(int row)
{
    // Any row outside the model, -1 included, clears the selection instead of selecting.
    if (row < 0 || row >= m_model.count()) {
        m_selection.clearSelection();
        return;
    }
    // ClearAndSelect keeps at most one row selected and moves the current index with it.
    m_selection.setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
}

void WordListBox::searchTextEdited(const QString &text)
{
    // A result outside the model's rows clears the selection.
    selectRow(WordLists::FindFirstBeginningWith(text, m_model.items()));
}

bool WordListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_search || watched == m_list)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Q_EMIT editRequested();
            return true;
        }
        // Up and down in the field move through the list, as in a combo box.
        if (watched == m_search && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            const int row = selectedRow();
            // The step is clamped to the list. With no selection (-1), Down gives 0, the first
            // row, and Up gives -2, also clamped to 0. At the last row, Down stays on that row.
            selectRow(std::clamp(row + (key->key() == Qt::Key_Up ? -1 : 1), 0, m_model.count() - 1));
            // The field holds the focus, so the selectionChanged handler has left the text alone;
            // it is written here instead.
            if (selectedRow() >= 0)
                setText(m_model.text(selectedRow()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
