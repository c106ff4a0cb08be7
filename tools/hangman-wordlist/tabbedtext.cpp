/*
 * Turns word and definition pairs into lines for export: a tab inside either text becomes a space,
 * with its entry numbered in tabsReplaced, and a text starting with a double quote is wrapped and
 * its quotes doubled.
 */
#include "tabbedtext.h"

namespace TabbedText {

namespace {

QString field(const QString &text)
{
    if (!text.startsWith(u'"'))
        return text;
    // Example: the text "hi", quotes included, becomes """hi""".
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

Formatted format(const QList<std::pair<QString, QString>> &pairs)
{
    Formatted formatted;
    for (int entry = 1; const auto &[word, definition] : pairs) {
        if (word.contains(u'\t') || definition.contains(u'\t')) {
            formatted.tabsReplaced.append(entry);
            formatted.text += field(QString(word).replace(u'\t', u' ')) + u'\t'
                + field(QString(definition).replace(u'\t', u' ')) + u'\n';
        } else {
            formatted.text += field(word) + u'\t' + field(definition) + u'\n';
        }
        ++entry;
    }
    return formatted;
}

} // namespace TabbedText
