#include "kvtml.h"

#include "diagnostics/failure.h"
#include "gametext.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Kvtml {

namespace {


// What a list can hold: texts of at most 32767 characters, at most 32767 entries (the
// largest numbers of its 16-bit header).
constexpr qsizetype longestText = 32767;
constexpr qsizetype mostEntries = 32767;
// The most bytes a character of a text takes in a document: "&#x10FFFF;". A stretch of
// the document without markup that is longer than a list's longest text in such
// characters holds a text no list can hold, or is no text at all.
constexpr qsizetype mostBytesPerCharacter = 10;
constexpr qsizetype longestStretch = longestText * mostBytesPerCharacter;

// What an open element is to the reader. Elements the reader does not look into are Other.
enum class Kind {
    Other,
    Kvtml,
    Identifiers,
    Entries,
    Entry,       // <entry> of version 2, <e> of version 1
    Translation, // <translation> of version 2, <o> and <t> of version 1
    Text,
    Comment,
    Inactive,
};

// Reads one document in one pass of QXmlStreamReader's tokens, keeping only what the
// word list takes.
class Reader
{
public:
    Reader(const QByteArray &bytes, const QString &name, const QString &translation)
        : m_bytes(bytes)
        , m_xml(bytes)
        , m_name(name)
    {
        m_imported.translation = translation;
    }

    // Throws Failure.
    Imported read() &&
    {
        // The XML reader holds a text whole before it hands it over: a text too long for
        // a list is refused from the bytes, before the reader takes memory and time for it.
        if (const qsizetype at = longStretchAt(); at >= 0) {
            throw Failure::invalidFileFormat(QCoreApplication::translate("Kvtml", "%1, line %2: more than %3 bytes without markup; a word list holds no text so long")
                                                 .arg(m_name, QString::number(lineAt(at)), QString::number(longestStretch)));
        }
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                characters();
                break;
            case QXmlStreamReader::DTD:
                // Only a document type's internal subset declares entities, and it is read
                // before any of them is referred to.
                if (!m_xml.entityDeclarations().isEmpty())
                    throw failure(QCoreApplication::translate("Kvtml", "the document type declares entities; a KVTML document declares none"));
                break;
            default:
                break;
            }
        }
        if (m_xml.hasError()) {
            // The reader decodes ahead of where it reads, so for bytes that are not the
            // document's encoding it names an early line: the line of the first such
            // byte is found here, for the usual case of UTF-8.
            if (const qint64 line = firstLineNotUtf8(); line > 0 && utf8Declared()) {
                throw Failure::invalidFileFormat(QCoreApplication::translate("Kvtml", "%1, line %2: not UTF-8 text, though the document says it is")
                                                     .arg(m_name, QString::number(line)));
            }
            throw failure(QCoreApplication::translate("Kvtml", "not well-formed XML: %1").arg(m_xml.errorString()));
        }
        if (m_version == 0)
            throw Failure::invalidFileFormat(QCoreApplication::translate("Kvtml", "%1 is not KVTML").arg(m_name));
        return std::move(m_imported);
    }

    // Whether no translation was asked for and the document named none before its
    // first entry, so that the first translation met was read.
    bool guessedTranslation() const { return m_guessedTranslation; }

private:
    Failure failure(const QString &what) const
    {
        return Failure::invalidFileFormat(QCoreApplication::translate("Kvtml", "%1, line %2: %3").arg(m_name, QString::number(m_xml.lineNumber()), what));
    }

    // Where the first stretch of more than longestStretch bytes without a "<" begins; -1
    // when there is none.
    qsizetype longStretchAt() const
    {
        const char *const begin = m_bytes.constData();
        const char *const end = begin + m_bytes.size();
        for (const char *from = begin; end - from > longestStretch;) {
            const void *markup = std::memchr(from, '<', size_t(end - from));
            const char *to = markup ? static_cast<const char *>(markup) : end;
            if (to - from > longestStretch)
                return from - begin;
            from = to + 1;
        }
        return -1;
    }

    // The line of the byte at offset, counted from 1.
    qint64 lineAt(qsizetype offset) const { return 1 + QByteArrayView(m_bytes).first(offset).count('\n'); }

    // The line of the first bytes that are not UTF-8, counted from 1; 0 when all are.
    qint64 firstLineNotUtf8() const
    {
        QByteArrayView rest(m_bytes);
        for (qint64 line = 1; !rest.isEmpty(); ++line) {
            const qsizetype end = rest.indexOf('\n');
            QStringDecoder decoder(QStringConverter::Utf8);
            const QString decoded = decoder.decode(end < 0 ? rest : rest.first(end));
            if (decoder.hasError())
                return line;
            rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        }
        return 0;
    }

    // Whether the document is UTF-8 by its declaration (or by naming none, nor beginning
    // with a UTF-16 byte order mark).
    bool utf8Declared() const
    {
        const QStringView encoding = m_xml.documentEncoding();
        if (!encoding.isEmpty())
            return encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        return !m_bytes.startsWith("\xFF\xFE") && !m_bytes.startsWith("\xFE\xFF");
    }

    Kind parentKind() const { return m_open.size() < 2 ? Kind::Other : m_open.at(m_open.size() - 2); }

    QString attribute(QLatin1StringView name) const { return m_xml.attributes().value(name).toString(); }

    void startElement()
    {
        m_open.append(Kind::Other);
        if (m_open.size() > deepestElement)
            throw failure(QCoreApplication::translate("Kvtml", "elements nested more than %1 deep; no KVTML document nests so deep").arg(deepestElement));
        if (m_open.size() == 1) {
            startDocument();
            return;
        }
        const QStringView name = m_xml.name();
        switch (parentKind()) {
        case Kind::Kvtml:
            if (m_version == 2 && name == u"identifiers")
                m_open.last() = Kind::Identifiers;
            else if (m_version == 2 && name == u"entries")
                m_open.last() = Kind::Entries;
            else if (m_version == 1 && name == u"e")
                startEntry(QString::number(m_entryNumber++));
            break;
        case Kind::Identifiers:
            if (name == u"identifier")
                m_imported.identifiers.append(attribute("id"_L1));
            break;
        case Kind::Entries:
            if (name == u"entry")
                startEntry(attribute("id"_L1));
            break;
        case Kind::Entry:
            if (m_version == 2 && name == u"translation")
                startTranslation(attribute("id"_L1));
            else if (m_version == 2 && name == u"inactive")
                startText(Kind::Inactive, &m_inactiveText);
            else if (m_version == 1 && (name == u"o" || name == u"t"))
                startVersion1Translation(name == u"o" ? u"0"_s : QString::number(++m_translationsInEntry));
            break;
        case Kind::Translation:
            if (m_readingWanted && name == u"text")
                startText(Kind::Text, &m_text);
            else if (m_readingWanted && name == u"comment" && m_version == 2)
                startText(Kind::Comment, &m_comment);
            break;
        default:
            break;
        }
    }

    void startDocument()
    {
        if (m_xml.name() != u"kvtml")
            throw Failure::invalidFileFormat(QCoreApplication::translate("Kvtml", "%1 is an XML document of another kind, not KVTML").arg(m_name));
        m_open.last() = Kind::Kvtml;
        const QString version = attribute("version"_L1);
        const QString major = version.section(u'.', 0, 0).trimmed();
        if (major == u"2") {
            m_version = 2;
        } else if (version.isEmpty() || major == u"1") {
            // Version 1 names its original "0" and its translations in their order.
            m_version = 1;
            if (m_imported.translation.isEmpty())
                m_imported.translation = u"0"_s;
        } else {
            throw Failure::invalidFileFormat(
                QCoreApplication::translate("Kvtml", "%1 is KVTML of version %2; versions 1 and 2 are read").arg(m_name, version));
        }
    }

    void startEntry(const QString &id)
    {
        m_open.last() = Kind::Entry;
        m_entryId = id;
        m_entryLine = m_xml.lineNumber();
        m_translationsInEntry = 0;
        m_hasWanted = false;
        m_text.clear();
        m_comment.clear();
        m_inactiveText.clear();
    }

    void startTranslation(const QString &id)
    {
        m_open.last() = Kind::Translation;
        if (m_version == 1 && m_translationsInEntry + 1 > m_imported.identifiers.size()) {
            while (m_imported.identifiers.size() < m_translationsInEntry + 1)
                m_imported.identifiers.append(QString::number(m_imported.identifiers.size()));
        }
        if (m_imported.translation.isEmpty()) {
            // No translation asked for: the first identifier, or, when the document has
            // named none yet, the first translation met (checked once it is read).
            m_imported.translation = m_imported.identifiers.isEmpty() ? id : m_imported.identifiers.first();
            m_guessedTranslation = m_imported.identifiers.isEmpty();
        }
        // The first translation of an entry under the identifier counts, as for any reader.
        m_readingWanted = !m_hasWanted && id == m_imported.translation;
        m_hasWanted = m_hasWanted || m_readingWanted;
    }

    // In version 1 the translation's element holds its text.
    void startVersion1Translation(const QString &id)
    {
        startTranslation(id);
        if (m_readingWanted) {
            startText(Kind::Text, &m_text);
            m_open.last() = Kind::Translation;
        }
    }

    void startText(Kind kind, QString *into)
    {
        m_open.last() = kind;
        m_gathering = into;
        m_gatheringDepth = m_open.size();
        into->clear();
        m_checkedAt = longestText;
    }

    void characters()
    {
        // Text inside the elements of a text belongs to it; any other text is passed over.
        if (!m_gathering)
            return;
        if (m_gathering == &m_inactiveText && m_inactiveText.size() > 16)
            return; // "true" or "false"; the rest cannot change the answer
        // A text is mostly one piece: it is taken as it is, without room to grow.
        if (m_gathering->isEmpty())
            *m_gathering = m_xml.text().toString();
        else
            m_gathering->append(m_xml.text());
        // Counted again only each time the text has doubled, so that a text in many
        // pieces is counted in time proportional to its length.
        if (m_gathering->size() > m_checkedAt) {
            checkLength(*m_gathering);
            m_checkedAt = 2 * m_gathering->size();
        }
    }

    void checkLength(const QString &text) const
    {
        if (text.size() > longestText && GameText::length(text) > longestText) {
            throw failure(QCoreApplication::translate("Kvtml", "a text of more than %1 characters; a word list holds none so long")
                              .arg(longestText));
        }
    }

    void endElement()
    {
        const Kind kind = m_open.takeLast();
        if (m_gathering && m_open.size() + 1 == m_gatheringDepth) {
            checkLength(*m_gathering);
            m_gathering = nullptr;
        }
        if (kind == Kind::Translation)
            m_readingWanted = false;
        else if (kind == Kind::Entry)
            endEntry();
    }

    void endEntry()
    {
        if (m_inactiveText.trimmed().compare(u"true", Qt::CaseInsensitive) == 0) {
            ++m_imported.inactiveSkipped;
            return;
        }
        if (m_text.trimmed().isEmpty()) {
            ++m_imported.withoutTextSkipped;
            return;
        }
        if (m_imported.entries.size() == mostEntries) {
            throw failure(QCoreApplication::translate("Kvtml", "entry %1 is one more than a word list holds: at most %2 entries")
                              .arg(m_entryId, QString::number(mostEntries)));
        }
        m_imported.entries.append({m_entryId, m_entryLine, WordRecord{m_text, m_comment, false}});
    }

    const QByteArray &m_bytes;
    QXmlStreamReader m_xml;
    const QString &m_name;
    Imported m_imported;
    int m_version = 0;
    bool m_guessedTranslation = false;
    // The kinds of the open elements, the root first.
    QList<Kind> m_open;

    // The entry being read.
    QString m_entryId;
    qint64 m_entryLine = 0;
    int m_entryNumber = 0;
    qsizetype m_translationsInEntry = 0;
    bool m_hasWanted = false;
    bool m_readingWanted = false;
    QString m_text;
    QString m_comment;
    QString m_inactiveText;

    // The text being gathered, and the depth of its element.
    QString *m_gathering = nullptr;
    qsizetype m_gatheringDepth = 0;
    qsizetype m_checkedAt = longestText;
};

} // namespace

bool isKvtml(const QByteArray &bytes)
{
    // Given the bytes a piece at a time: the reader decodes all it is given at once, and
    // the root element stands near the start of any document.
    constexpr qsizetype piece = 64 * 1024;
    QXmlStreamReader xml;
    for (qsizetype given = 0;;) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            return xml.name() == u"kvtml"_s;
        case QXmlStreamReader::Invalid:
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError || given >= bytes.size())
                return false;
            xml.addData(QByteArrayView(bytes).sliced(given, std::min(piece, bytes.size() - given)).toByteArray());
            given += piece;
            break;
        default:
            break;
        }
    }
}

Imported read(const QByteArray &bytes, const QString &name, const QString &translation)
{
    Reader reader(bytes, name, translation);
    Imported imported = std::move(reader).read();
    // A document that names its identifiers after its entries (none known to do so) is
    // read again under the first it names.
    if (reader.guessedTranslation() && !imported.identifiers.isEmpty()
        && imported.identifiers.first() != imported.translation)
        imported = Reader(bytes, name, imported.identifiers.first()).read();

    if (!imported.identifiers.contains(imported.translation)) {
        throw Failure::invalidFileFormat(
            translation.isEmpty()
                ? QCoreApplication::translate("Kvtml", "%1 names no translation").arg(name)
                : QCoreApplication::translate("Kvtml", "%1 has no translation \"%2\"; it has %3")
                      .arg(name, translation,
                           imported.identifiers.isEmpty() ? QCoreApplication::translate("Kvtml", "none")
                                                          : u"\""_s + imported.identifiers.join(u"\", \""_s) + u'"'));
    }
    return imported;
}

QByteArray write(const QList<std::pair<QString, QString>> &pairs, const QString &title)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(u"kvtml"_s);
    xml.writeAttribute(u"version"_s, u"2.0"_s);
    xml.writeStartElement(u"information"_s);
    xml.writeTextElement(u"generator"_s, u"hangman-wordlist"_s);
    xml.writeTextElement(u"title"_s, title);
    xml.writeEndElement();
    xml.writeStartElement(u"identifiers"_s);
    xml.writeStartElement(u"identifier"_s);
    xml.writeAttribute(u"id"_s, u"0"_s);
    xml.writeTextElement(u"name"_s, QCoreApplication::translate("Kvtml", "Word"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(u"entries"_s);
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        xml.writeStartElement(u"entry"_s);
        xml.writeAttribute(u"id"_s, QString::number(i));
        xml.writeStartElement(u"translation"_s);
        xml.writeAttribute(u"id"_s, u"0"_s);
        xml.writeTextElement(u"text"_s, pairs.at(i).first);
        if (!pairs.at(i).second.isEmpty())
            xml.writeTextElement(u"comment"_s, pairs.at(i).second);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace Kvtml
