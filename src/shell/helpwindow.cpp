/*
 * Builds the help window around one HelpBook: a HelpPageBrowser beside a tab widget holding a
 * keyword index and a full-text search. The constructor creates the browser before createActions
 * connects to it, and calls createIndex before createSearch, because createIndex creates the tab
 * widget that createSearch adds to. Index rows and search results both carry a page name in
 * PageRole and both end in showPage. m_searchTerms is cleared by any change of source, and
 * openSearchResult sets it again after loading so highlightSearch can mark the words.
 */
#include "helpwindow.h"

#include "helpbook.h"
#include "helppagebrowser.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Item roles above Qt::UserRole: PageRole holds the page name that an index row or a search result
// opens, read back by openKeyword and openSearchResult.
constexpr int PageRole = Qt::UserRole + 1;
constexpr int KeywordRole = Qt::UserRole + 2; // what typing in the keyword field narrows by

} // namespace

HelpWindow::HelpWindow(const HelpBook &book, QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , m_book(book)
{
    setObjectName(u"HelpWindow"_s);
    setWindowTitle(tr("Tamblor Hangman Help"));

    HelpPage = new HelpPageBrowser(m_book, this);
    HelpPage->setObjectName(u"HelpPage"_s);
    HelpPage->setAccessibleName(tr("Help page"));
    // A book without style.css gives empty bytes and so an empty default sheet; the sheet applies
    // to every page the browser loads later.
    HelpPage->document()->setDefaultStyleSheet(QString::fromUtf8(m_book.read(u"style.css"_s)));

    createActions();
    createIndex();
    createSearch();

    QToolBar *toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(u"HelpToolBar"_s);
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addAction(BackAction);
    toolBar->addAction(ForwardAction);
    toolBar->addAction(ContentsAction);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(Tabs);
    splitter->addWidget(HelpPage);
    // Only the page side grows when the window is resized; the start widths of 260 and 680 add up
    // to the 940 of sizeHint.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({260, 680});
    setCentralWidget(splitter);

    // A page opened any other way than from the search results shows no highlights.
    connect(HelpPage, &QTextBrowser::sourceChanged, this, [this] {
        // This runs synchronously inside setSource, which is why openSearchResult sets its terms
        // only after showPage returns.
        m_searchTerms.clear();
        highlightSearch();
    });
}

void HelpWindow::createActions()
{
    BackAction = new QAction(QIcon::fromTheme(u"go-previous"_s), tr("&Back"), this);
    BackAction->setShortcut(QKeySequence::Back);
    BackAction->setEnabled(false);
    connect(BackAction, &QAction::triggered, HelpPage, &QTextBrowser::backward);
    connect(HelpPage, &QTextBrowser::backwardAvailable, BackAction, &QAction::setEnabled);

    ForwardAction = new QAction(QIcon::fromTheme(u"go-next"_s), tr("&Forward"), this);
    ForwardAction->setShortcut(QKeySequence::Forward);
    ForwardAction->setEnabled(false);
    connect(ForwardAction, &QAction::triggered, HelpPage, &QTextBrowser::forward);
    connect(HelpPage, &QTextBrowser::forwardAvailable, ForwardAction, &QAction::setEnabled);

    ContentsAction = new QAction(QIcon::fromTheme(u"go-home"_s), tr("&Contents"), this);
    ContentsAction->setShortcut(Qt::ALT | Qt::Key_Home);
    connect(ContentsAction, &QAction::triggered, this, [this] { showPage(HelpBook::contentsPage()); });

    CloseAction = new QAction(tr("Close"), this);
    // The action is added to the window so Escape and Close work wherever the focus is inside it.
    CloseAction->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
    connect(CloseAction, &QAction::triggered, this, &QWidget::close);
    addAction(CloseAction);
}

void HelpWindow::createIndex()
{
    m_keywords = new QStandardItemModel(this);
    // The first pass finds keywords that occur more than once, compared in lower case, so the
    // second pass can label each of their rows.
    const QList<HelpBook::IndexEntry> entries = m_book.index();
    QSet<QString> repeated;
    QSet<QString> seen;
    for (const HelpBook::IndexEntry &entry : entries) {
        const QString key = entry.keyword.toLower();
        if (seen.contains(key))
            repeated.insert(key);
        seen.insert(key);
    }
    for (const HelpBook::IndexEntry &entry : entries) {
        // A keyword on several pages says which page each of its lines leads to.
        const HelpBook::Page *page = m_book.page(entry.page);
        QString text = entry.keyword;
        // If "Hints" is on howtoplay.html and "hints" is on editor.html, both rows show the
        // keyword followed by their page's title in parentheses; a page the book lacks keeps the
        // bare keyword.
        if (repeated.contains(entry.keyword.toLower()) && page)
            text = tr("%1 (%2)").arg(entry.keyword, page->title);
        auto *item = new QStandardItem(text);
        item->setData(entry.page, PageRole);
        // The filter reads this role, so typing matches the keyword alone and never the page title
        // added to the shown text.
        item->setData(entry.keyword, KeywordRole);
        item->setEditable(false);
        m_keywords->appendRow(item);
    }
    m_filtered = new QSortFilterProxyModel(this);
    m_filtered->setSourceModel(m_keywords);
    m_filtered->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_filtered->setFilterRole(KeywordRole);

    KeywordBox = new QLineEdit;
    KeywordBox->setObjectName(u"KeywordBox"_s);
    KeywordBox->setClearButtonEnabled(true);
    KeywordList = new QListView;
    KeywordList->setObjectName(u"KeywordList"_s);
    KeywordList->setAccessibleName(tr("Keywords"));
    KeywordList->setModel(m_filtered);
    KeywordList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KeywordList->setUniformItemSizes(true);
    auto *label = new QLabel(tr("&Type a word to look for:"));
    label->setBuddy(KeywordBox);
    KeywordBox->setAccessibleName(label->text().remove(u'&'));

    connect(KeywordBox, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Each change narrows the list and selects its first row, so Enter opens the best match
        // without touching the list.
        m_filtered->setFilterFixedString(text.trimmed());
        if (m_filtered->rowCount() > 0)
            KeywordList->setCurrentIndex(m_filtered->index(0, 0));
    });
    connect(KeywordBox, &QLineEdit::returnPressed, this, [this] { openKeyword(KeywordList->currentIndex()); });
    connect(KeywordList, &QListView::activated, this, &HelpWindow::openKeyword);
    // Both signals are connected because styles differ in whether one click activates. When both
    // fire, the second showPage finds the page already shown and only clears highlights.
    connect(KeywordList, &QListView::clicked, this, &HelpWindow::openKeyword);
    KeywordBox->installEventFilter(this);

    auto *indexPage = new QWidget;
    auto *layout = new QVBoxLayout(indexPage);
    layout->addWidget(label);
    layout->addWidget(KeywordBox);
    layout->addWidget(KeywordList, 1);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(u"HelpTabs"_s);
    Tabs->addTab(indexPage, tr("&Index"));
}

void HelpWindow::createSearch()
{
    SearchBox = new QLineEdit;
    SearchBox->setObjectName(u"SearchBox"_s);
    SearchBox->setClearButtonEnabled(true);
    SearchButton = new QPushButton(tr("Search"));
    SearchButton->setObjectName(u"SearchButton"_s);
    SearchResults = new QListWidget;
    SearchResults->setObjectName(u"SearchResults"_s);
    SearchResults->setAccessibleName(tr("Pages found"));
    auto *label = new QLabel(tr("&Find pages with the words:"));
    label->setBuddy(SearchBox);
    SearchBox->setAccessibleName(label->text().remove(u'&'));

    connect(SearchBox, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(SearchButton, &QPushButton::clicked, this, &HelpWindow::search);
    connect(SearchResults, &QListWidget::itemActivated, this, &HelpWindow::openSearchResult);
    connect(SearchResults, &QListWidget::itemClicked, this, &HelpWindow::openSearchResult);

    auto *searchPage = new QWidget;
    auto *layout = new QVBoxLayout(searchPage);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addWidget(SearchBox, 1);
    row->addWidget(SearchButton);
    layout->addLayout(row);
    layout->addWidget(SearchResults, 1);
    Tabs->addTab(searchPage, tr("&Search"));
}

QSize HelpWindow::sizeHint() const
{
    return {940, 640};
}

void HelpWindow::showPage(const QString &page)
{
    const QUrl url = m_book.url(page);
    // Setting the same source again is not relied on to signal a change, so the highlights are
    // cleared here directly.
    if (HelpPage->source() == url) {
        // The same page again: no new page is loaded, but a search's highlights go.
        m_searchTerms.clear();
        highlightSearch();
    } else {
        HelpPage->setSource(url);
    }
}

QString HelpWindow::currentPage() const
{
    return m_book.pageName(HelpPage->source());
}

void HelpWindow::showIndex(const QString &partial)
{
    // Tab 0 is the index tab, added first in createIndex.
    Tabs->setCurrentIndex(0);
    KeywordBox->setText(partial);
    // setText signals textChanged only when the text differs, so the filter and first row are set
    // here too, for a repeated request with the same text.
    m_filtered->setFilterFixedString(partial.trimmed());
    if (m_filtered->rowCount() > 0)
        KeywordList->setCurrentIndex(m_filtered->index(0, 0));
    // A window opened straight to the index still shows a page, the contents, and not a blank
    // view.
    if (currentPage().isEmpty())
        showPage(HelpBook::contentsPage());
    KeywordBox->setFocus();
}

void HelpWindow::present()
{
    // A window that no modal window of the program owns takes no input while one is up
    // (the editor and the transfer window run modally): it is given to the modal window.
    QWidget *modal = QApplication::activeModalWidget();
    winId();
    // A null parent drops an earlier tie once no modal window is up, or when the help window is
    // itself the modal one.
    windowHandle()->setTransientParent(modal && modal != this ? modal->window()->windowHandle() : nullptr);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // WA_Resized stays set after any resize, so a size already chosen is kept on later presents.
    // An available area of 1024×600 gives room 922×540, and the window starts at 922×540 instead
    // of 940×640.
    if (!isVisible() && !testAttribute(Qt::WA_Resized)) {
        // The first showing: as large as the pages read well, but within the screen.
        const QSize room = screen()->availableGeometry().size() * 0.9;
        resize(sizeHint().boundedTo(room));
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::openKeyword(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    showPage(index.data(PageRole).toString());
}

void HelpWindow::search()
{
    // The list is rebuilt on each search; a page the book cannot find by name is listed by its
    // name instead of a title.
    SearchResults->clear();
    const QStringList found = m_book.search(SearchBox->text());
    for (const QString &name : found) {
        const HelpBook::Page *page = m_book.page(name);
        auto *item = new QListWidgetItem(page ? page->title : name, SearchResults);
        item->setData(PageRole, name);
    }
    if (found.isEmpty()) {
        auto *none = new QListWidgetItem(tr("No page has all of these words."), SearchResults);
        // The placeholder has no flags, so it cannot be selected, and openSearchResult ignores it
        // as not enabled.
        none->setFlags(Qt::NoItemFlags);
        return;
    }
    SearchResults->setCurrentRow(0);
    openSearchResult();
}

void HelpWindow::openSearchResult()
{
    const QListWidgetItem *item = SearchResults->currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    // Terms are read before showPage, whose change of source clears m_searchTerms; assigning them
    // afterwards keeps them for the new page.
    const QStringList terms = HelpBook::wordsOf(SearchBox->text());
    showPage(item->data(PageRole).toString());
    m_searchTerms = terms;
    highlightSearch();
}

void HelpWindow::highlightSearch()
{
    QList<QTextEdit::ExtraSelection> selections;
    QTextDocument *document = HelpPage->document();
    for (const QString &term : std::as_const(m_searchTerms)) {
        // A word of one letter ("I" in "how do I win") starts words on every line of a
        // page: marking each would hide the words that matter.
        if (term.size() < 2)
            continue;
        // The search matches the start of a word, and so does the highlight.
        const QRegularExpression start(u"\\b"_s + QRegularExpression::escape(term),
                                       QRegularExpression::CaseInsensitiveOption);
        // Each find starts after the previous match and returns a null cursor at the end, so each
        // occurrence is marked once. For the term "hint", only those four letters of "hints" are
        // coloured.
        for (QTextCursor found = document->find(start); !found.isNull(); found = document->find(start, found)) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = found;
            selection.format.setBackground(palette().color(QPalette::Highlight));
            selection.format.setForeground(palette().color(QPalette::HighlightedText));
            selections.append(selection);
        }
    }
    HelpPage->setExtraSelections(selections);
    if (!selections.isEmpty()) {
        // This is the first match of the first term of two or more letters, not always the
        // earliest on the page. Clearing its selection puts the caret at the match without a
        // normal selection over the highlight.
        QTextCursor first = selections.constFirst().cursor;
        first.clearSelection();
        HelpPage->setTextCursor(first);
        HelpPage->ensureCursorVisible();
    }
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Up and Down in the keyword field move through the keywords it has narrowed to.
    if (watched == KeywordBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Returning true keeps the line edit from also handling the key, so its text and caret
            // stay put while the list's current row moves.
            QCoreApplication::sendEvent(KeywordList, event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
