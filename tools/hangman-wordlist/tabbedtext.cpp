#include "tabbedtext.h"

#include <QStringDecoder>

namespace TabbedText {

Parsed parse(const QByteArray &utf8)
{
    Parsed parsed;
    QByteArrayView text(utf8);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);

    int number = 0;
    while (!text.isEmpty()) {
        ++number;
        const qsizetype end = text.indexOf('\n');
        QByteArrayView line = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;

        // A decoder per line, so that a fault is pinned to its line. A byte order mark
        // inside the text is kept as a character rather than silently dropped.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        const QString decoded = decoder.decode(line);
        if (decoder.hasError()) {
            parsed.invalidLines.append(number);
            continue;
        }
        const qsizetype tab = decoded.indexOf(u'\t');
        Line entry;
        entry.number = number;
        entry.record.Word = tab < 0 ? decoded : decoded.first(tab);
        entry.record.Definition = tab < 0 ? QString() : decoded.sliced(tab + 1);
        parsed.lines.append(entry);
    }
    return parsed;
}

Formatted format(const QList<std::pair<QString, QString>> &pairs)
{
    Formatted formatted;
    for (int entry = 1; const auto &[word, definition] : pairs) {
        if (word.contains(u'\t') || definition.contains(u'\t')) {
            formatted.tabsReplaced.append(entry);
            formatted.text += QString(word).replace(u'\t', u' ') + u'\t' + QString(definition).replace(u'\t', u' ') + u'\n';
        } else {
            formatted.text += word + u'\t' + definition + u'\n';
        }
        ++entry;
    }
    return formatted;
}

} // namespace TabbedText
