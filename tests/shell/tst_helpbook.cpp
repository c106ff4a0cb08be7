#include "diagnostics/failure.h"
#include "shell/helpbook.h"
#include "shell/helptopics.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The help file: a small book written for these tests, and the help the program ships.
class TestHelpBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gathersTitlesAndKeywordsFromThePages();
    void indexListsEveryKeywordSortedWithoutRegardToCase();
    void searchFindsPagesByTheWordsOfTheirText_data();
    void searchFindsPagesByTheWordsOfTheirText();
    void fileThatIsNoHelpBookIsRefused_data();
    void fileThatIsNoHelpBookIsRefused();
    void twoBooksOpenAtOnceKeepTheirOwnPages();

    void shippedHelpHasAPageForEveryTopicNumber_data();
    void shippedHelpHasAPageForEveryTopicNumber();
    void shippedHelpLinksAndPicturesAllResolve();
    void shippedHelpReachesEveryPageFromTheContents();
    void shippedHelpPagesHaveTitlesAndKeywords();

private:
    static QString fixture() { return QStringLiteral(HELP_FIXTURE); }
    static QString shipped() { return QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"); }
    // The pages and pictures a page links to, as names inside the book.
    static QStringList linksOf(const QString &html);
};

QStringList TestHelpBook::linksOf(const QString &html)
{
    static const QRegularExpression link(u"(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""_s);
    QStringList links;
    for (auto it = link.globalMatch(html); it.hasNext();)
        links.append(it.next().captured(1));
    return links;
}

void TestHelpBook::gathersTitlesAndKeywordsFromThePages()
{
    const HelpBook book(fixture());
    QCOMPARE(book.pages().size(), 3);
    QVERIFY(book.page(HelpBook::contentsPage()));
    QCOMPARE(book.page(u"index.html"_s)->title, u"Fixture & Contents"_s);
    const HelpBook::Page *fruit = book.page(u"fruit.html"_s);
    QVERIFY(fruit);
    QCOMPARE(fruit->keywords, (QStringList{u"banana"_s, u"Apple"_s, u"apricot"_s}));
    QVERIFY(!book.page(u"missing.html"_s));

    // A page's address leads back to its name, and its text can be read there.
    QCOMPARE(book.pageName(book.url(u"tools.html"_s)), u"tools.html"_s);
    QVERIFY(book.read(u"tools.html"_s).contains("ladder"));
    QVERIFY(book.pageName(QUrl(u"https://example.org/tools.html"_s)).isEmpty());
}

void TestHelpBook::indexListsEveryKeywordSortedWithoutRegardToCase()
{
    const HelpBook book(fixture());
    QStringList lines;
    for (const HelpBook::IndexEntry &entry : book.index())
        lines << entry.keyword + u" -> "_s + entry.page;
    QCOMPARE(lines, (QStringList{u"Apple -> fruit.html"_s, u"apple picker -> tools.html"_s, u"apricot -> fruit.html"_s,
                                 u"banana -> fruit.html"_s, u"contents -> index.html"_s, u"hammer -> tools.html"_s}));
}

void TestHelpBook::searchFindsPagesByTheWordsOfTheirText_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("pages");

    QTest::newRow("word_of_one_page") << u"ladder"_s << QStringList{u"tools.html"_s};
    QTest::newRow("start_of_a_word_finds_the_word") << u"lad"_s << QStringList{u"tools.html"_s};
    QTest::newRow("any_case") << u"LADDER"_s << QStringList{u"tools.html"_s};
    QTest::newRow("most_matches_first") << u"apple"_s << QStringList{u"fruit.html"_s, u"tools.html"_s};
    QTest::newRow("every_word_must_be_there") << u"apple hammer"_s << QStringList{u"tools.html"_s};
    QTest::newRow("head_is_not_text") << u"description"_s << QStringList{};
    QTest::newRow("meta_keywords_are_not_text") << u"banana"_s << QStringList{};
    QTest::newRow("tags_are_not_text") << u"href"_s << QStringList{};
    QTest::newRow("entities_are_decoded") << u"fish chips"_s << QStringList{u"fruit.html"_s};
    QTest::newRow("apostrophe_inside_a_word") << u"don't"_s << QStringList{u"tools.html"_s};
    QTest::newRow("nothing_asked") << u"  ,; "_s << QStringList{};
    QTest::newRow("no_such_word") << u"zebra"_s << QStringList{};
}

void TestHelpBook::searchFindsPagesByTheWordsOfTheirText()
{
    QFETCH(QString, query);
    QFETCH(QStringList, pages);
    const HelpBook book(fixture());
    QCOMPARE(book.search(query), pages);
}

void TestHelpBook::fileThatIsNoHelpBookIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");

    QTest::newRow("missing") << u"HANGMAN.HLP"_s << QByteArray() << int(Failure::FileNotFound);
    QTest::newRow("a_folder") << u"folder"_s << QByteArray() << int(Failure::FileNotFound);
    QTest::newRow("not_a_help_file") << u"HANGMAN.HLP"_s << QByteArray("{\\rtf1 an old help file}")
                                     << int(Failure::PathFileAccess);
    QTest::newRow("empty") << u"HANGMAN.HLP"_s << QByteArray("") << int(Failure::PathFileAccess);
    QTest::newRow("no_contents_page") << QStringLiteral(HELP_NO_CONTENTS) << QByteArray()
                                      << int(Failure::PathFileAccess);
}

void TestHelpBook::fileThatIsNoHelpBookIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, number);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
    QString path = QDir(folder.path()).absoluteFilePath(file);
    if (!bytes.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    try {
        HelpBook book(path);
        QFAIL("the file was taken for a help book");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), number);
        QVERIFY2(failure.description().contains(path), qPrintable(failure.description()));
    }
}

void TestHelpBook::twoBooksOpenAtOnceKeepTheirOwnPages()
{
    const HelpBook first(fixture());
    {
        const HelpBook second(shipped());
        QVERIFY(first.url(HelpBook::contentsPage()) != second.url(HelpBook::contentsPage()));
        QCOMPARE(first.page(HelpBook::contentsPage())->title, u"Fixture & Contents"_s);
        QVERIFY(first.read(HelpBook::contentsPage()) != second.read(HelpBook::contentsPage()));
    }
    // Closing one book leaves the other readable.
    QVERIFY(first.read(u"tools.html"_s).contains("ladder"));
}

void TestHelpBook::shippedHelpHasAPageForEveryTopicNumber_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("keyword");
    // Each topic's page is the one its window's users need: its words say so.
    QTest::newRow("technical_support") << 22 << u"technical support"_s;
    QTest::newRow("word_list_editor") << 540 << u"word list editor"_s;
    QTest::newRow("word_transfer") << 630 << u"word transfer"_s;
    QTest::newRow("arithmetic_lists") << 550 << u"arithmetic"_s;
}

void TestHelpBook::shippedHelpHasAPageForEveryTopicNumber()
{
    QFETCH(int, context);
    QFETCH(QString, keyword);
    const HelpBook book(shipped());
    const QString page = HelpTopics::pageForContext(context);
    QVERIFY2(book.page(page), qPrintable(page));
    QVERIFY2(book.page(page)->keywords.contains(keyword, Qt::CaseInsensitive), qPrintable(page));

    // Every topic of the table is one of these rows.
    QCOMPARE(HelpTopics::all().size(), 4);
    QVERIFY(HelpTopics::pageForContext(0).isEmpty());
}

void TestHelpBook::shippedHelpLinksAndPicturesAllResolve()
{
    const HelpBook book(shipped());
    QVERIFY(book.pages().size() >= 10);
    QVERIFY(!book.read(u"style.css"_s).isEmpty());
    for (const HelpBook::Page &page : book.pages()) {
        const QString html = QString::fromUtf8(book.read(page.name));
        for (const QString &link : linksOf(html)) {
            if (link.startsWith(u"http"_s) || link.isEmpty())
                continue;
            QVERIFY2(!book.read(link).isEmpty(), qPrintable(page.name + u" links to "_s + link));
        }
    }
}

void TestHelpBook::shippedHelpReachesEveryPageFromTheContents()
{
    const HelpBook book(shipped());
    const QStringList linked = linksOf(QString::fromUtf8(book.read(HelpBook::contentsPage())));
    for (const HelpBook::Page &page : book.pages()) {
        if (page.name != HelpBook::contentsPage())
            QVERIFY2(linked.contains(page.name), qPrintable(page.name));
    }
}

void TestHelpBook::shippedHelpPagesHaveTitlesAndKeywords()
{
    const HelpBook book(shipped());
    QSet<QString> titles;
    for (const HelpBook::Page &page : book.pages()) {
        QVERIFY2(!page.title.isEmpty(), qPrintable(page.name));
        QVERIFY2(!titles.contains(page.title), qPrintable(page.title));
        titles.insert(page.title);
        QVERIFY2(page.keywords.size() >= 3, qPrintable(page.name));
        QVERIFY2(page.words.size() >= 50, qPrintable(page.name));
    }
}

QTEST_GUILESS_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
