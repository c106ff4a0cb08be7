#pragma once

#include <QStringList>
#include <QMainWindow>

class HelpBook;
class QAction;
class QLineEdit;
class QListView;
class QListWidget;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTextBrowser;

// The help window: the pages of a HelpBook, with a keyword index that narrows as the
// user types, a search through the pages' text, and back and forward through the pages
// read. It is no window of the program in the sense of becoming active: the program's
// ActivationTracker does not track it.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HelpWindow(const HelpBook &book, QWidget *parent = nullptr);

    void showPage(const QString &page);
    // The keyword index, showing the keywords that hold partial (all when empty), with
    // the keyword field ready for typing.
    void showIndex(const QString &partial = {});
    // Brings the window to the front, also over a modal window of the program.
    void present();

    QString currentPage() const;
    QTextBrowser *browser() const { return HelpPage; }
    QLineEdit *keywordBox() const { return KeywordBox; }
    QListView *keywordList() const { return KeywordList; }
    QLineEdit *searchBox() const { return SearchBox; }
    QListWidget *searchResults() const { return SearchResults; }
    QTabWidget *tabs() const { return Tabs; }
    QAction *backAction() const { return BackAction; }
    QAction *forwardAction() const { return ForwardAction; }
    QAction *contentsAction() const { return ContentsAction; }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createActions();
    void createIndex();
    void createSearch();
    void openKeyword(const QModelIndex &index);
    void search();
    void openSearchResult();
    void highlightSearch();

    const HelpBook &m_book;
    QStringList m_searchTerms; // highlighted on the page opened from the search results

    QTextBrowser *HelpPage = nullptr;
    QTabWidget *Tabs = nullptr;
    QLineEdit *KeywordBox = nullptr;
    QListView *KeywordList = nullptr;
    QStandardItemModel *m_keywords = nullptr;
    QSortFilterProxyModel *m_filtered = nullptr;
    QLineEdit *SearchBox = nullptr;
    QPushButton *SearchButton = nullptr;
    QListWidget *SearchResults = nullptr;
    QAction *BackAction = nullptr;
    QAction *ForwardAction = nullptr;
    QAction *ContentsAction = nullptr;
    QAction *CloseAction = nullptr;
};
