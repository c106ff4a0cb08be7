#include "helpbook.h"

#include "diagnostics/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QResource>

#include <algorithm>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Each open book is mapped under a root of its own, so that two books (a test's and
// the program's, or a book opened afresh after its file changed) never mix their pages.
QString nextMapRoot()
{
    static std::atomic<int> opened{0};
    return u"/hangman-help-%1"_s.arg(++opened);
}

QString firstCapture(const QRegularExpression &pattern, const QString &text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString decodeEntities(const QString &text)
{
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

bool startsAsHelpBundle(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("qres");
}

} // namespace

HelpBook::HelpBook(const QString &path)
    : m_path(path)
    , m_mapRoot(nextMapRoot())
{
    if (!QFileInfo(path).isFile())
        throw Failure::fileNotFound(path);
    // A help bundle starts with the resource compiler's mark. Anything else is refused
    // before Qt reads it: Qt keeps the bytes of a file it fails to register.
    if (!startsAsHelpBundle(path) || !QResource::registerResource(path, m_mapRoot))
        throw Failure::fileAccess(path, u"it is not a help file"_s);

    static const QRegularExpression title(u"<title>(.*?)</title>"_s,
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression keywords(u"<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""_s,
                                             QRegularExpression::CaseInsensitiveOption);

    const QStringList names = QDir(QString(u':' + m_mapRoot)).entryList({u"*.html"_s}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString html = QString::fromUtf8(read(name));
        Page page;
        page.name = name;
        page.title = decodeEntities(firstCapture(title, html)).simplified();
        for (const QString &keyword : decodeEntities(firstCapture(keywords, html)).split(u';')) {
            if (!keyword.trimmed().isEmpty())
                page.keywords.append(keyword.simplified());
        }
        page.words = wordsOf(plainText(html));
        m_pages.append(page);
    }
    if (!this->page(contentsPage())) {
        QResource::unregisterResource(m_path, m_mapRoot);
        throw Failure::fileAccess(path, u"it has no contents page"_s);
    }
}

HelpBook::~HelpBook()
{
    QResource::unregisterResource(m_path, m_mapRoot);
}

const HelpBook::Page *HelpBook::page(const QString &name) const
{
    const auto found = std::find_if(m_pages.cbegin(), m_pages.cend(), [&](const Page &p) { return p.name == name; });
    return found == m_pages.cend() ? nullptr : &*found;
}

QUrl HelpBook::url(const QString &page) const
{
    return QUrl(u"qrc:"_s + m_mapRoot + u'/' + page);
}

QString HelpBook::pageName(const QUrl &url) const
{
    const QString prefix = m_mapRoot + u'/';
    if (url.scheme() != u"qrc"_s || !url.path().startsWith(prefix))
        return {};
    return url.path().mid(prefix.size());
}

QByteArray HelpBook::read(const QString &name) const
{
    QFile file(QString(u':' + m_mapRoot + u'/' + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<HelpBook::IndexEntry> HelpBook::index() const
{
    QList<IndexEntry> entries;
    for (const Page &page : m_pages) {
        for (const QString &keyword : page.keywords)
            entries.append({keyword, page.name});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry &a, const IndexEntry &b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QStringList HelpBook::search(const QString &query) const
{
    const QStringList terms = wordsOf(query);
    if (terms.isEmpty())
        return {};
    QList<std::pair<int, const Page *>> found;
    for (const Page &page : m_pages) {
        int total = 0;
        bool all = true;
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
    text.remove(head);
    text.replace(tag, u" "_s);
    return decodeEntities(text).simplified();
}
