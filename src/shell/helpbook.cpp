/*
 * Loads a help book from a bundle of files, either read from disk after type and size checks or
 * given as bytes. Each top-level HTML page is indexed by its title, its keywords meta tag and its
 * plain-text words. Every book has a URL root of its own, which url and pageName convert to and
 * from. index lists keyword–page pairs sorted without case, and search ranks the pages holding
 * every query word prefix.
 */
#include "helpbook.h"

#include "diagnostics/failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Each open book has its pages under a root of its own, so that the pages of two books
// (a test's and the program's, or a book opened afresh after its file changed) never
// share an address, nor a picture cached by it.
QString nextRoot()
{
    // The atomic counter keeps roots distinct even when books are opened from several threads; the
    // first book gets "/book-1".
    static std::atomic<int> opened{0};
    return u"/book-%1"_s.arg(++opened);
}

QString firstCapture(const QRegularExpression &pattern, const QString &text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString decodeEntities(const QString &text)
{
    // Numeric references in hex or decimal and six named ones are decoded. Any other reference,
    // and a number that converts to 0, is copied as written: "&#65;" gives "A", while "&eacute;"
    // stays as it is.
    static const QRegularExpression entity(u"&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"_s);
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        decoded += QStringView(text).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        const QString name = match.captured(1);
        char32_t code = 0;
        if (name.startsWith(u"#x"_s, Qt::CaseInsensitive))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(u'#'))
            code = name.mid(1).toUInt();
        else if (name == u"amp"_s)
            code = u'&';
        else if (name == u"lt"_s)
            code = u'<';
        else if (name == u"gt"_s)
            code = u'>';
        else if (name == u"quot"_s)
            code = u'"';
        else if (name == u"apos"_s)
            code = u'\'';
        else if (name == u"nbsp"_s)
            code = u' ';
        if (code != 0)
            decoded += QString::fromUcs4(&code, 1);
        else
            decoded += match.captured(0);
    }
    decoded += QStringView(text).mid(from);
    return decoded;
}

// The largest help file read: many times the program's own help, and little memory.
constexpr qint64 largestHelpFile = 32 * 1024 * 1024;

// The bytes of the help file at path, read whole from the file that was looked at. Only
// a regular file is read: a pipe or a device is refused without waiting for it.
QByteArray readHelpFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing path or a missing folder on it is reported as not found; any other error keeps
        // its errno.
        if (error == ENOENT || error == ENOTDIR)
            throw Failure::fileNotFound(path);
        throw Failure::fromErrno(path, error);
    }
    QFile file;
    // Once the QFile holds fd with AutoCloseHandle, it closes fd on every later throw. Before
    // that, a failed open leaves fd to be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Failure::fileAccess(path, file.errorString());
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw Failure::fromErrno(path, errno);
    // A folder is reported like a missing file.
    if (S_ISDIR(status.st_mode))
        throw Failure::fileNotFound(path);
    if (!S_ISREG(status.st_mode))
        throw Failure::fileAccess(path, QCoreApplication::translate("HelpBook", "it is not a regular file"));
    if (status.st_size > largestHelpFile)
        throw Failure::fileAccess(path, QCoreApplication::translate("HelpBook", "it is too large to be a help file"));
    // Read up to one byte past the limit, in case the file grew since it was looked at.
    QByteArray bytes = file.read(largestHelpFile + 1);
    if (file.error() != QFileDevice::NoError)
        throw Failure::fileAccess(path, file.errorString());
    if (bytes.size() > largestHelpFile)
        throw Failure::fileAccess(path, QCoreApplication::translate("HelpBook", "it is too large to be a help file"));
    return bytes;
}

} // namespace

HelpBook::HelpBook(const QString &path)
    : HelpBook(readHelpFile(path), path)
{
}

HelpBook::HelpBook(const QByteArray &bytes, const QString &path)
    : m_path(path)
    , m_root(nextRoot())
    , m_bundle(HelpBundle::read(bytes, path))
{
    static const QRegularExpression title(u"<title>(.*?)</title>"_s,
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression keywords(u"<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""_s,
                                             QRegularExpression::CaseInsensitiveOption);

    // The pages are the HTML files at the top of the bundle; pictures may lie in folders.
    for (const QString &name : m_bundle.names()) {
        // Names with a slash lie in subfolders and are skipped, as is any name without an .html
        // ending (compared without case).
        if (name.contains(u'/') || !name.endsWith(u".html"_s, Qt::CaseInsensitive))
            continue;
        const QString html = QString::fromUtf8(read(name));
        Page page;
        page.name = name;
        page.title = decodeEntities(firstCapture(title, html)).simplified();
        // Keywords split at ';'. Blank pieces are dropped and inner white space is made single, so
        // "guess; ;letters  game" gives "guess" and "letters game".
        for (const QString &keyword : decodeEntities(firstCapture(keywords, html)).split(u';')) {
            if (!keyword.trimmed().isEmpty())
                page.keywords.append(keyword.simplified());
        }
        page.words = wordsOf(plainText(html));
        m_pages.append(page);
    }
    // A book without its contents page is refused, so a constructed book always has that page.
    if (!this->page(contentsPage()))
        throw Failure::fileAccess(path, QCoreApplication::translate("HelpBook", "it has no contents page"));
}

HelpBook::~HelpBook() = default;

const HelpBook::Page *HelpBook::page(const QString &name) const
{
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const Page &p) { return p.name == name; });
    return found == m_pages.cend() ? nullptr : &*found;
}

QUrl HelpBook::url(const QString &page) const
{
    QUrl url;
    url.setScheme(urlScheme());
    // In the second book opened, page "index.html" gets the path "/book-2/index.html".
    url.setPath(m_root + u'/' + page);
    return url;
}

QString HelpBook::pageName(const QUrl &url) const
{
    const QString prefix = m_root + u'/';
    // A URL of another scheme, or under another book's root, gives an empty name, so contains is
    // false for it.
    if (url.scheme() != urlScheme() || !url.path().startsWith(prefix))
        return {};
    return url.path().mid(prefix.size());
}

bool HelpBook::contains(const QUrl &url) const
{
    const QString name = pageName(url);
    // The whole bundle is checked, so pictures in folders count as well as pages.
    return !name.isEmpty() && m_bundle.contains(name);
}

QByteArray HelpBook::read(const QString &name) const
{
    return m_bundle.file(name);
}

QList<HelpBook::IndexEntry> HelpBook::index() const
{
    QList<IndexEntry> entries;
    for (const Page &page : m_pages) {
        for (const QString &keyword : page.keywords)
            entries.append({keyword, page.name});
    }
    // Keywords equal apart from case keep the order of their pages.
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry &a, const IndexEntry &b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QStringList HelpBook::search(const QString &query) const
{
    // Query words are split and lowercased like page words, so search ignores case.
    const QStringList terms = wordsOf(query);
    if (terms.isEmpty())
        return {};
    QList<std::pair<int, const Page *>> found;
    for (const Page &page : m_pages) {
        int total = 0;
        bool all = true;
        // Each term must begin some page word: "gues" matches "guess" and "guesses". A page
        // lacking any term is dropped. total adds up all matches, so terms with 3 and 2 matches
        // give 5. Pages are then ranked by total, highest first, with ties kept in page order.
        for (const QString &term : terms) {
            const auto count = std::count_if(page.words.cbegin(), page.words.cend(),
                                             [&](const QString &word) { return word.startsWith(term); });
            if (count == 0) {
                all = false;
                break;
            }
            total += int(count);
        }
        if (all)
            found.append({total, &page});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList names;
    for (const auto &[count, page] : std::as_const(found))
        names.append(page->name);
    return names;
}

QStringList HelpBook::wordsOf(const QString &text)
{
    // A word is letters and digits, which may be joined by apostrophes, so "don't" is one word.
    static const QRegularExpression word(u"[\\p{L}\\p{N}]+(?:['’][\\p{L}\\p{N}]+)*"_s);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured(0).toLower());
    return words;
}

QString HelpBook::plainText(const QString &html)
{
    static const QRegularExpression head(u"<head\\b.*?</head>"_s, QRegularExpression::CaseInsensitiveOption
                                                                      | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    QString text = html;
    // The head is removed first so its title and meta text are not counted as page words. Tags
    // become spaces so the words on either side stay apart.
    text.remove(head);
    text.replace(tag, u" "_s);
    return decodeEntities(text).simplified();
}
