#include "kvtml.h"

#include "diagnostics/failure.h"

#include <QCoreApplication>

#include <algorithm>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace Kvtml {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Kvtml", text);
}

Failure invalid(const QString &name, const QXmlStreamReader &xml)
{
    return Failure::invalidFileFormat(tr("%1, line %2: not well-formed XML: %3")
                                          .arg(name, QString::number(xml.lineNumber()), xml.errorString()));
}

// Reads the text of the current element, which holds nothing but text.
QString textOf(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

Translation readTranslation(QXmlStreamReader &xml)
{
    Translation translation;
    translation.id = xml.attributes().value(u"id"_s).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text"_s)
            translation.text = textOf(xml);
        else if (xml.name() == u"comment"_s)
            translation.comment = textOf(xml);
        else
            xml.skipCurrentElement();
    }
    return translation;
}

Entry readEntry(QXmlStreamReader &xml)
{
    Entry entry;
    entry.id = xml.attributes().value(u"id"_s).toString();
    entry.line = xml.lineNumber();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"translation"_s)
            entry.translations.append(readTranslation(xml));
        else if (xml.name() == u"inactive"_s)
            entry.inactive = textOf(xml).trimmed().compare(u"true"_s, Qt::CaseInsensitive) == 0;
        else
            xml.skipCurrentElement();
    }
    return entry;
}

void readIdentifiers(QXmlStreamReader &xml, Document &document)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"identifier"_s)
            document.identifiers.append(xml.attributes().value(u"id"_s).toString());
        xml.skipCurrentElement();
    }
}

void readInformation(QXmlStreamReader &xml, Document &document)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"title"_s)
            document.title = textOf(xml);
        else
            xml.skipCurrentElement();
    }
}

} // namespace

bool isKvtml(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            return xml.name() == u"kvtml"_s;
    }
    return false;
}

Document read(const QByteArray &bytes, const QString &name)
{
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement())
        throw xml.hasError() ? invalid(name, xml) : Failure::invalidFileFormat(tr("%1 is not KVTML").arg(name));
    if (xml.name() != u"kvtml"_s)
        throw Failure::invalidFileFormat(tr("%1 is an XML document of another kind, not KVTML").arg(name));
    const QString version = xml.attributes().value(u"version"_s).toString();
    if (version.section(u'.', 0, 0) != u"2"_s) {
        throw Failure::invalidFileFormat(tr("%1 is KVTML of version %2; only version 2 is read")
                                             .arg(name, version.isEmpty() ? tr("1 (it names none)") : version));
    }

    Document document;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"information"_s) {
            readInformation(xml, document);
        } else if (xml.name() == u"identifiers"_s) {
            readIdentifiers(xml, document);
        } else if (xml.name() == u"entries"_s) {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"entry"_s)
                    document.entries.append(readEntry(xml));
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // The rest of the document must be well-formed too.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError())
        throw invalid(name, xml);
    return document;
}

Imported entriesOf(const Document &document, const QString &translation, const QString &name)
{
    Imported imported;
    imported.translation = translation.isEmpty() ? document.identifiers.value(0) : translation;
    if (!document.identifiers.contains(imported.translation)) {
        throw Failure::invalidFileFormat(
            translation.isEmpty()
                ? tr("%1 names no translation").arg(name)
                : tr("%1 has no translation \"%2\"; it has %3")
                      .arg(name, translation, u"\""_s + document.identifiers.join(u"\", \""_s) + u'"'));
    }
    imported.entries.reserve(document.entries.size());
    for (const Entry &entry : document.entries) {
        if (entry.inactive) {
            ++imported.inactiveSkipped;
            continue;
        }
        const auto found = std::find_if(entry.translations.cbegin(), entry.translations.cend(),
                                        [&](const Translation &t) { return t.id == imported.translation; });
        if (found == entry.translations.cend() || found->text.trimmed().isEmpty()) {
            ++imported.withoutTextSkipped;
            continue;
        }
        imported.entries.append({entry.id, entry.line, WordRecord{found->text, found->comment, false}});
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
    xml.writeTextElement(u"name"_s, tr("Word"));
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
