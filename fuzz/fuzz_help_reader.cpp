// Fuzzes the help file reader: any bytes must be refused with a failure or give a book
// whose every file lies within them, without a crash, a hang or a read outside them.

#include "fuzzsupport.h"

#include "diagnostics/failure.h"
#include "shell/helpbook.h"
#include "shell/helpbundle.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

const QString name = QStringLiteral("HANGMAN.HLP");

// The bundle's files: each named once, by a path of non-empty names, and no larger
// than the bytes they came from.
bool checkBundle(const QByteArray &bytes)
{
    try {
        const HelpBundle bundle = HelpBundle::read(bytes, name);
        const QStringList names = bundle.names();
        require(QSet<QString>(names.cbegin(), names.cend()).size() == names.size());
        for (const QString &file : names) {
            require(bundle.contains(file));
            require(!file.isEmpty() && !file.startsWith(u'/') && !file.endsWith(u'/') && !file.contains(u"//"));
            require(bundle.file(file).size() <= bytes.size());
        }
        require(!bundle.contains(QStringLiteral("no such file")));
        return true;
    } catch (const Failure &failure) {
        require(failure.number() == Failure::PathFileAccess);
        require(failure.description().contains(name));
        return false;
    }
}

// A book over a sound bundle: its pages, index and search work, and its addresses lead
// to its files only.
void checkBook(const QByteArray &bytes)
{
    try {
        const HelpBook book(bytes, name);
        require(book.page(HelpBook::contentsPage()) != nullptr);
        for (const HelpBook::Page &page : book.pages()) {
            require(book.contains(book.url(page.name)));
            require(book.pageName(book.url(page.name)) == page.name);
        }
        require(!book.contains(QUrl(QStringLiteral("file:///etc/passwd"))));
        book.index();
        book.search(QStringLiteral("how do I win"));
    } catch (const Failure &failure) {
        require(failure.number() == Failure::PathFileAccess);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (checkBundle(bytes))
        checkBook(bytes);
    return 0;
}
