/*
 * Checks HelpBook, the reader of help files stored as bundles starting with "qres". It first uses
 * a small fixture book of three pages, then the help files shipped beside the program. The fixture
 * tests cover titles, keywords, the sorted index, text search, page addresses, and the refusal of
 * files that are missing, not help books or damaged, with refusals thrown as a Failure. Damaged
 * files are made by rewriting numbers in the fixture's bytes through HelpBundleBytes, at places
 * found with BundleLayout. The shipped tests check that HelpTopics numbers have pages, that links
 * and pictures resolve in each language, and that the contents page links to every other page.
 */
#include "diagnostics/failure.h"
#include "shell/helpbook.h"
#include "shell/helptopics.h"
#include "support/helpbundlebytes.h"
#include "support/watchdog.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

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
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void anyChangedByteOfTheIndexIsRefusedOrRead();
    void fileChangedOnTheDiskLeavesAnOpenBookAsItWas();
    void addressesLeadOnlyToTheFilesOfTheBook();
    void twoBooksOpenAtOnceKeepTheirOwnPages();

    void shippedHelpHasAPageForEveryTopicNumber_data();
    void shippedHelpHasAPageForEveryTopicNumber();
    void shippedHelpLinksAndPicturesAllResolve_data();
    void shippedHelpLinksAndPicturesAllResolve();
    void shippedHelpReachesEveryPageFromTheContents();
    void shippedHelpPagesHaveTitlesAndKeywords();

private:
    // HELP_FIXTURE and HANGMAN_RUNTIME_DIR are paths fixed at build time.
    static QString fixture() { return QStringLiteral(HELP_FIXTURE); }
    // Returns an empty array when the fixture cannot be opened, so checks on its bytes then fail.
    static QByteArray fixtureBytes();
    static QString shipped() { return QStringLiteral(HANGMAN_RUNTIME_DIR "/HANGMAN.HLP"); }
    // The pages and pictures a page links to, as names inside the book.
    static QStringList linksOf(const QString &html);
};

namespace {

using HelpBundleBytes::numberAt;
using HelpBundleBytes::withNumber;

// Where the parts of a bundle of format version 3 lie: its header names the tree, the
// files' bytes and the names; each node of the tree takes 22 bytes.
struct BundleLayout
{
    // The header holds the tree's offset at byte 8, the files' data at 12 and the names at 16, all
    // counted from the file's start.
    explicit BundleLayout(const QByteArray &bytes)
        : tree(numberAt(bytes, 8))
        , data(numberAt(bytes, 12))
        , names(numberAt(bytes, 16))
    {
    }
    // Node 0 is the root; for example, node(2) lies 44 bytes after the tree's start.
    qsizetype node(int index) const { return tree + 22 * index; }
    qsizetype tree;
    qsizetype data;
    qsizetype names;
};

// Writes the bytes as HANGMAN.HLP in the folder and returns its path, or an empty string when the
// file cannot be opened or fully written; callers check for empty.
QString writeTemporary(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = QDir(folder.path()).absoluteFilePath(u"HANGMAN.HLP"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

QByteArray TestHelpBook::fixtureBytes()
{
    QFile file(fixture());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TestHelpBook::linksOf(const QString &html)
{
    // Captures each href or src value up to a '#' or the closing quote, so "fruit.html#top" gives
    // fruit.html and a bare "#top" gives an empty string.
    static const QRegularExpression link(u"(?:href|src)=\"([^\"#]*)(#[^\"]*)?\""_s);
    QStringList links;
    for (auto it = link.globalMatch(html); it.hasNext();)
        links.append(it.next().captured(1));
    return links;
}

void TestHelpBook::gathersTitlesAndKeywordsFromThePages()
{
    const HelpBook book(fixture());
    // The fixture holds exactly three pages.
    QCOMPARE(book.pages().size(), 3);
    QVERIFY(book.page(HelpBook::contentsPage()));
    QCOMPARE(book.page(u"index.html"_s)->title, u"Fixture & Contents"_s);
    const HelpBook::Page *fruit = book.page(u"fruit.html"_s);
    QVERIFY(fruit);
    // Keywords keep the page's own order and case.
    QCOMPARE(fruit->keywords, (QStringList{u"banana"_s, u"Apple"_s, u"apricot"_s}));
    QVERIFY(!book.page(u"missing.html"_s));

    // A page's address leads back to its name, and its text can be read there.
    QCOMPARE(book.pageName(book.url(u"tools.html"_s)), u"tools.html"_s);
    QVERIFY(book.read(u"tools.html"_s).contains("ladder"));
    // An address from outside the book gives an empty name.
    QVERIFY(book.pageName(QUrl(u"https://example.org/tools.html"_s)).isEmpty());
}

void TestHelpBook::indexListsEveryKeywordSortedWithoutRegardToCase()
{
    const HelpBook book(fixture());
    QStringList lines;
    for (const HelpBook::IndexEntry &entry : book.index())
        lines << entry.keyword + u" -> "_s + entry.page;
    // Sorted ignoring case, so "Apple" precedes "apple picker", which precedes "apricot"; each
    // keyword is paired with its page.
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
    // Pages come in order of their matches, fruit.html ahead of tools.html.
    QTest::newRow("most_matches_first") << u"apple"_s << QStringList{u"fruit.html"_s, u"tools.html"_s};
    // Every query word must occur; only tools.html has both.
    QTest::newRow("every_word_must_be_there") << u"apple hammer"_s << QStringList{u"tools.html"_s};
    // Only body text is searched: words in the head, meta keywords and tag attributes are not
    // found, even "banana", which is one of fruit.html's keywords.
    QTest::newRow("head_is_not_text") << u"description"_s << QStringList{};
    QTest::newRow("meta_keywords_are_not_text") << u"banana"_s << QStringList{};
    QTest::newRow("tags_are_not_text") << u"href"_s << QStringList{};
    // Character entities in the text are decoded before words are matched.
    QTest::newRow("entities_are_decoded") << u"fish chips"_s << QStringList{u"fruit.html"_s};
    QTest::newRow("apostrophe_inside_a_word") << u"don't"_s << QStringList{u"tools.html"_s};
    // A query of separators alone has no words and finds no page.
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
    // Each row gives a name inside a temporary folder, bytes to write (a null array writes
    // nothing) and the expected Failure number.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("number");

    QTest::newRow("missing") << u"HANGMAN.HLP"_s << QByteArray() << int(Failure::FileNotFound);
    QTest::newRow("a_folder") << u"folder"_s << QByteArray() << int(Failure::FileNotFound);
    QTest::newRow("a_pipe") << u"pipe"_s << QByteArray() << int(Failure::PathFileAccess);
    QTest::newRow("not_a_help_file") << u"HANGMAN.HLP"_s << QByteArray("{\\rtf1 an old help file}")
                                     << int(Failure::PathFileAccess);
    // QByteArray("") is not null, so an empty file is written, unlike the rows with QByteArray().
    QTest::newRow("empty") << u"HANGMAN.HLP"_s << QByteArray("") << int(Failure::PathFileAccess);
    // absoluteFilePath returns an absolute name unchanged, so this row opens the prepared file
    // from the build directly.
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
    if (file == u"pipe"_s)
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Watchdog watchdog;
    if (!bytes.isNull()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    try {
        // Construction must throw; reaching QFAIL means the file was accepted.
        HelpBook book(path);
        QFAIL("the file was taken for a help book");
    } catch (const Failure &failure) {
        QCOMPARE(failure.number(), number);
        // The description must name the full path.
        QVERIFY2(failure.description().contains(path), qPrintable(failure.description()));
    }
}

// A help file cut short, or whose index was changed, is refused for what it is: its
// numbers are checked before any of them is used.
void TestHelpBook::damagedFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray sound = fixtureBytes();
    QVERIFY(sound.startsWith("qres"));
    // The offsets below assume format version 3, so the fixture's version is checked first.
    QCOMPARE(numberAt(sound, 4), 3u);
    const BundleLayout at(sound);
    // The first node after the root, taken as the first file.
    const qsizetype firstFile = at.node(1);
    // 12 bytes end before the names offset at 16 is complete.
    QTest::newRow("cut_in_its_header") << sound.left(12);
    QTest::newRow("cut_in_its_tree") << sound.left(at.tree + 30);
    QTest::newRow("last_byte_missing") << sound.chopped(1);
    QTest::newRow("unknown_version") << withNumber(sound, 4, 9);
    QTest::newRow("tree_beyond_the_end") << withNumber(sound, 8, quint32(sound.size() + 100));
    QTest::newRow("names_beyond_the_end") << withNumber(sound, 16, 0x7FFFFFF0);
    // Offset 6 of the root node holds its count of files, set here to the largest value; offset 10
    // holds the index of its first child, set to 0, the root itself.
    QTest::newRow("folder_of_more_files_than_the_tree_holds") << withNumber(sound, at.node(0) + 6, 0xFFFFFFFF);
    QTest::newRow("folder_holding_itself") << withNumber(sound, at.node(0) + 10, 0);
    QTest::newRow("folder_of_files_beyond_the_tree") << HelpBundleBytes::withRootFilesBeyondTheTree(sound);
    // In a file node, offset 0 holds its name's place, relative to the names, and offset 10 holds
    // its data's place, relative to the files' bytes.
    QTest::newRow("name_placed_beyond_the_end") << withNumber(sound, firstFile, 0x7FFFFFF0);
    QTest::newRow("file_placed_beyond_the_end") << withNumber(sound, firstFile + 10, 0x7FFFFFF0);
    // A file's bytes begin with their length, overwritten here with a value larger than the whole
    // file.
    const qsizetype firstFileBytes = at.data + numberAt(sound, firstFile + 10);
    QTest::newRow("file_longer_than_the_help_file") << withNumber(sound, firstFileBytes, 0xFFFFFF00);
    const qsizetype firstFileName = at.names + numberAt(sound, firstFile);
    // A name begins with a 2-byte length, written here as 0xFFFF.
    QTest::newRow("name_longer_than_the_help_file") << withNumber(sound, firstFileName, 0xFFFF, 2);
    // Offset 4 of a file node holds its flags; 0x0001 marks the file compressed.
    QTest::newRow("file_marked_compressed") << withNumber(sound, firstFile + 4, 0x0001, 2);
    // Every file said to be all the bytes after the first: together more than the file.
    QByteArray shared = withNumber(sound, at.data, quint32(sound.size() - at.data - 4));
    for (int file = 1; file <= 3; ++file)
        shared = withNumber(shared, at.node(file) + 10, 0);
    QTest::newRow("files_sharing_their_bytes") << shared;
    // A name of 300 characters, added at the end, for the first file.
    QByteArray longName = sound + QByteArray("\x01\x2c\0\0\0\0", 6) + QByteArray("\0a", 2).repeated(300);
    // The first file's name offset points at the appended name, which starts sound.size() -
    // at.names bytes into the names section.
    QTest::newRow("name_longer_than_any_in_a_help") << withNumber(longName, firstFile, quint32(sound.size() - at.names));
    // The tree grown by 20001 empty nodes, all of them files of the root.
    QTest::newRow("more_files_than_any_help")
        << withNumber(sound + QByteArray(22 * 20001, '\0'), at.node(0) + 6, 20000);
}

void TestHelpBook::damagedFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = writeTemporary(folder, bytes);
    QVERIFY(!path.isEmpty());
    try {
        HelpBook book(path);
        QFAIL("a damaged help file was read");
    } catch (const Failure &failure) {
        // Every kind of damage is reported as PathFileAccess with the same wording.
        QCOMPARE(failure.number(), int(Failure::PathFileAccess));
        QVERIFY2(failure.description().contains(path), qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(u"not a sound help file"_s), qPrintable(failure.description()));
    }
}

// Any one byte of the header, the names or the tree changed: the book is refused, or it
// opens and every page, the index and the search can be read. Nothing crashes.
void TestHelpBook::anyChangedByteOfTheIndexIsRefusedOrRead()
{
    const QByteArray sound = fixtureBytes();
    const BundleLayout at(sound);
    // Data comes before names and names before the tree, so the bytes from names to the end are
    // the names and the tree.
    QVERIFY(at.names > at.data && at.tree > at.names);
    // A fixed seed makes the 300 changes the same on every run.
    QRandomGenerator random(16);
    int refused = 0;
    int read = 0;
    for (int change = 0; change < 300; ++change) {
        QByteArray bytes = sound;
        // The header, or anything after the files' bytes: the names and the tree.
        const qsizetype place = change % 10 == 0 ? random.bounded(24) : random.bounded(int(at.names), int(sound.size()));
        // Flips one randomly chosen bit of the byte.
        bytes[place] = char(bytes.at(place) ^ (1 << random.bounded(8)));
        try {
            // Opens the changed bytes in memory under a given name.
            const HelpBook book(bytes, u"HANGMAN.HLP"_s);
            for (const HelpBook::Page &page : book.pages())
                QVERIFY(book.read(page.name).size() <= bytes.size());
            QVERIFY(book.page(HelpBook::contentsPage()));
            // The results go unused; the calls only have to complete.
            book.index();
            book.search(u"apple"_s);
            ++read;
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), int(Failure::PathFileAccess));
            ++refused;
        }
    }
    // Both happen: a change of a name's hash or a time stamp harms nothing.
    QVERIFY(refused > 0);
    QVERIFY(read > 0);
}

// The book is read whole when it opens: a help file cut short or written over while
// the help is open changes none of its pages.
void TestHelpBook::fileChangedOnTheDiskLeavesAnOpenBookAsItWas()
{
    QTemporaryDir folder;
    const QString path = writeTemporary(folder, fixtureBytes());
    QVERIFY(!path.isEmpty());
    const HelpBook book(path);
    // A second book, read from the untouched fixture, gives the expected bytes.
    const QByteArray tools = HelpBook(fixture()).read(u"tools.html"_s);
    QVERIFY(tools.contains("ladder"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The file on disk is cut to 10 bytes.
    QVERIFY(file.resize(10));
    file.close();
    QCOMPARE(book.read(u"tools.html"_s), tools);

    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Then it is written over with 4096 'x' bytes.
    file.write(QByteArray(4096, 'x'));
    file.close();
    QCOMPARE(book.read(u"tools.html"_s), tools);
    QVERIFY(book.read(u"fruit.html"_s).contains("An apple a day"));
}

// Only the book's own addresses name its files: a file on the computer, an address
// that climbs out of the book and the web are none of them.
void TestHelpBook::addressesLeadOnlyToTheFilesOfTheBook()
{
    const HelpBook book(fixture());
    // Other addresses are resolved against the contents page's address, as links inside a page
    // are.
    const QUrl contents = book.url(HelpBook::contentsPage());
    QVERIFY(book.contains(contents));
    // A fragment does not stop the address from matching its page.
    QVERIFY(book.contains(contents.resolved(QUrl(u"fruit.html#top"_s))));
    QCOMPARE(book.pageName(contents.resolved(QUrl(u"fruit.html"_s))), u"fruit.html"_s);
    QVERIFY(!book.contains(contents.resolved(QUrl(u"missing.html"_s))));
    QVERIFY(!book.contains(contents.resolved(QUrl(u"../../etc/passwd"_s))));
    QVERIFY(!book.contains(QUrl::fromLocalFile(fixture())));
    QVERIFY(!book.contains(QUrl(u"file:///etc/passwd"_s)));
    QVERIFY(!book.contains(QUrl(u"https://example.org/index.html"_s)));
    // A bare relative address does not name a file of the book.
    QVERIFY(!book.contains(QUrl(u"index.html"_s)));
}

void TestHelpBook::twoBooksOpenAtOnceKeepTheirOwnPages()
{
    const HelpBook first(fixture());
    {
        const HelpBook second(shipped());
        // Each book has its own addresses, so the two contents pages differ.
        QVERIFY(first.url(HelpBook::contentsPage()) != second.url(HelpBook::contentsPage()));
        QCOMPARE(first.page(HelpBook::contentsPage())->title, u"Fixture & Contents"_s);
        QVERIFY(first.read(HelpBook::contentsPage()) != second.read(HelpBook::contentsPage()));
    }
    // Closing one book leaves the other readable.
    QVERIFY(first.read(u"tools.html"_s).contains("ladder"));
}

void TestHelpBook::shippedHelpHasAPageForEveryTopicNumber_data()
{
    // context goes to HelpTopics::pageForContext, and keyword must be among that page's keywords,
    // in any case.
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("keyword");
    // Each topic's page is the one its window's users need: its words say so.
    QTest::newRow("how_to_play") << 10 << u"how to play"_s;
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
    QCOMPARE(HelpTopics::all().size(), 5);
    QVERIFY(HelpTopics::pageForContext(0).isEmpty());
}

void TestHelpBook::shippedHelpLinksAndPicturesAllResolve_data()
{
    QTest::addColumn<QString>("language");
    // An empty language stands for the English HANGMAN.HLP; each folder of the help sources except
    // images adds a row.
    QTest::addRow("english") << QString();
    const QDir sources(QStringLiteral(HELP_SOURCE_DIR));
    for (const QString &language : sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (language != u"images"_s)
            QTest::addRow("%s", qPrintable(language)) << language;
    }
}

// Every link and picture of each language's help leads to a file of its book, and a picture
// is the language's own where the language has one (its words and menus), else the English
// picture.
void TestHelpBook::shippedHelpLinksAndPicturesAllResolve()
{
    QFETCH(QString, language);
    // A language folder "fr" would open HANGMAN.fr.HLP.
    const QString name = language.isEmpty() ? u"HANGMAN.HLP"_s : u"HANGMAN."_s + language + u".HLP"_s;
    const HelpBook book(QStringLiteral(HANGMAN_RUNTIME_DIR "/") + name);
    QVERIFY(book.pages().size() >= 10);
    QVERIFY(!book.read(u"style.css"_s).isEmpty());
    const QDir sources(QStringLiteral(HELP_SOURCE_DIR));
    int pictures = 0;
    for (const HelpBook::Page &page : book.pages()) {
        const QString html = QString::fromUtf8(book.read(page.name));
        for (const QString &link : linksOf(html)) {
            // Web links and bare fragments are skipped.
            if (link.startsWith(u"http"_s) || link.isEmpty())
                continue;
            const QByteArray bytes = book.read(link);
            QVERIFY2(!bytes.isEmpty(), qPrintable(page.name + u" links to "_s + link));
            if (!link.endsWith(u".png"_s))
                continue;
            const QString own = sources.filePath(language + u'/' + link);
            // The language's own picture when one exists, else the shared one; the English row
            // always uses the shared picture.
            QFile picture(!language.isEmpty() && QFile::exists(own) ? own : sources.filePath(link));
            QVERIFY2(picture.open(QIODevice::ReadOnly), qPrintable(picture.fileName()));
            // The picture in the book must match its source file byte for byte.
            QVERIFY2(bytes == picture.readAll(), qPrintable(page.name + u" shows another picture than "_s + picture.fileName()));
            ++pictures;
        }
    }
    QVERIFY(pictures > 0);
}

void TestHelpBook::shippedHelpReachesEveryPageFromTheContents()
{
    const HelpBook book(shipped());
    // Links of the contents page; every other page's name must be among them.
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
        // Each page needs at least 3 keywords and at least 50 entries in words.
        QVERIFY2(page.keywords.size() >= 3, qPrintable(page.name));
        QVERIFY2(page.words.size() >= 50, qPrintable(page.name));
    }
}

QTEST_GUILESS_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
