// import: writes a word list from a text of "word<TAB>definition" lines or from a KVTML
// document, told apart by their content.

#include "listchecker.h"
#include "tabbedtext.h"
#include "wordlisttool.h"

#include "diagnostics/failure.h"
#include "game/tileset.h"
#include "wordlists/filestamp.h"
#include "wordlists/kvtml.h"

#include <QCommandLineParser>
#include <QHash>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("WordListTool", text);
}

// The most entries a header's 16-bit count can describe.
constexpr qsizetype maximumEntries = 32767;
constexpr int longestPlayableWord = 20;

const QString forceOption = QStringLiteral("force");
const QString translationOption = QStringLiteral("translation");

// One entry to write, and where it came from: a line of a text, or a KVTML entry (its
// identifier) and the line it starts on.
struct ImportEntry
{
    QString id; // null for a line of a text
    qint64 line = 0;
    WordRecord record;
};

// Where an entry came from, for a message: "line 3", "entry 7 (line 120)". Made only for
// the entries a message names.
QString placeOf(const ImportEntry &entry)
{
    return entry.id.isNull() ? tr("line %1").arg(entry.line) : tr("entry %1 (line %2)").arg(entry.id).arg(entry.line);
}

// The characters of text that Windows-1252 has no code for, each named once.
QString unencodableCharacters(const QString &text)
{
    // Nearly every text is whole: it is looked at character by character only when not.
    if (WordListFormat::canEncode(text))
        return QString();
    QStringList found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        if (WordListFormat::canEncode(character))
            continue;
        const char32_t code = character.toUcs4().value(0);
        const QString name = QStringLiteral("\"%1\" (U+%2)").arg(character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        if (!found.contains(name))
            found << name;
    }
    return found.join(QStringLiteral(", "));
}

bool isAny(const QString &text, std::initializer_list<const char *> names)
{
    const QString trimmed = text.trimmed();
    return std::any_of(names.begin(), names.end(),
                       [&](const char *name) { return trimmed.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0; });
}

// Warnings about entries that are written all the same: words the game plays as one,
// words it never plays.
void warnAboutEntries(WordListTool &tool, const QString &source, const QList<ImportEntry> &entries)
{
    TileSet::Chooser chooser;
    for (const ImportEntry &entry : entries)
        chooser.add(WordListFormat::trimSpaces(entry.record.Word));
    const TileSet tiles = chooser.tileSet();
    QHash<QString, qsizetype> first;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ImportEntry &entry = entries.at(i);
        const QString word = WordListFormat::trimSpaces(entry.record.Word);
        if (word.size() > longestPlayableWord)
            tool.warn(tr("%1, %2: \"%3\" has more than %4 characters; the game never plays it")
                          .arg(source, placeOf(entry), word, QString::number(longestPlayableWord)));
        else if (!tiles.guesses(word))
            tool.warn(tr("%1, %2: \"%3\" has no letter A to Z and no digit; no game can guess it")
                          .arg(source, placeOf(entry), word));
        const QString key = ListChecker::duplicateKey(word, entry.record.Definition);
        if (const auto seen = first.constFind(key); seen != first.cend())
            tool.warn(tr("%1, %2: \"%3\" is the word of %4 again")
                          .arg(source, placeOf(entry), word, placeOf(entries.at(*seen))));
        else
            first.insert(key, i);
    }
}

bool startsWithXmlDeclaration(const QByteArray &bytes)
{
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text.trimmed().startsWith("<?xml");
}

// The entries of a text of "word<TAB>definition" lines; errors gets the lines that
// cannot be taken.
QList<ImportEntry> entriesOfText(WordListTool &tool, const QString &source, const QByteArray &bytes, QStringList &errors)
{
    const TabbedText::Parsed parsed = TabbedText::parse(bytes);
    for (const int number : parsed.invalidLines)
        errors << tr("%1, line %2: not UTF-8 text").arg(source, QString::number(number));
    QList<ImportEntry> entries;
    for (const TabbedText::Line &line : parsed.lines) {
        // The editor's save leaves out an entry whose word is empty once its spaces are removed.
        if (WordListFormat::isBlank(line.record.Word)) {
            if (!WordListFormat::isBlank(line.record.Definition))
                tool.warn(tr("%1, line %2: no word; the line is left out").arg(source, QString::number(line.number)));
            continue;
        }
        entries.append({QString(), line.number, line.record});
    }
    if (!entries.isEmpty()) {
        const WordRecord &first = entries.first().record;
        if (isAny(first.Word, {"word", "words"}) || isAny(first.Definition, {"definition", "definitions"}))
            tool.warn(tr("%1, %2: \"%3\" looks like the column names of a spreadsheet; it is written as an entry")
                          .arg(source, placeOf(entries.first()), WordListFormat::trimSpaces(first.Word)));
    }
    return entries;
}

// The entries of a KVTML document under the translation chosen. Throws Failure.
QList<ImportEntry> entriesOfKvtml(const QString &source, const QByteArray &bytes, const QString &translation,
                                  QString &note)
{
    const Kvtml::Imported imported = Kvtml::entriesOf(Kvtml::read(bytes, source), translation, source);
    QList<ImportEntry> entries;
    entries.reserve(imported.entries.size());
    for (const Kvtml::Imported::Entry &entry : imported.entries)
        // An entry without an identifier is still told from a line of a text.
        entries.append({entry.id.isNull() ? QStringLiteral("") : entry.id, entry.line, entry.record});
    note = tr(" (translation \"%1\"; left out: %2 marked inactive, %3 without text)")
               .arg(imported.translation, QString::number(imported.inactiveSkipped), QString::number(imported.withoutTextSkipped));
    return entries;
}

int importList(WordListTool &tool, const QCommandLineParser &parser, const QStringList &operands)
{
    const QString &textPath = operands.at(0);
    const QString &listPath = operands.at(1);
    const QString source = textPath == QStringLiteral("-") ? tr("standard input") : textPath;
    // A list that exists is replaced only when asked to; what is no regular file never.
    if (FileStamp::of(listPath).exists && !parser.isSet(forceOption))
        return tool.fail(tr("%1 exists; give --force to replace it").arg(listPath));

    const std::optional<QByteArray> bytes = tool.readInput(textPath);
    if (!bytes)
        return WordListTool::Error;

    QStringList errors;
    QList<ImportEntry> entries;
    QString note;
    if (Kvtml::isKvtml(*bytes) || startsWithXmlDeclaration(*bytes)) {
        try {
            entries = entriesOfKvtml(source, *bytes, parser.value(translationOption), note);
        } catch (const Failure &failure) {
            return tool.fail(failure.description());
        }
    } else {
        if (parser.isSet(translationOption))
            return tool.fail(tr("--translation chooses a translation of a KVTML document; %1 is a text").arg(source));
        entries = entriesOfText(tool, source, *bytes, errors);
    }
    for (const ImportEntry &entry : std::as_const(entries)) {
        const QString unencodable = unencodableCharacters(entry.record.Word + entry.record.Definition);
        if (!unencodable.isEmpty())
            errors << tr("%1, %2: a word list cannot hold %3").arg(source, placeOf(entry), unencodable);
    }
    if (!errors.isEmpty()) {
        for (const QString &error : std::as_const(errors))
            tool.fail(error);
        return tool.fail(tr("nothing was written to %1").arg(listPath));
    }
    if (entries.isEmpty() && !note.isEmpty())
        return tool.fail(tr("%1 gives no words%2; nothing was written").arg(source, note));
    if (entries.isEmpty())
        return tool.fail(tr("This word list does not contain any words. It will not be saved."));
    if (entries.size() > maximumEntries)
        return tool.fail(tr("%1 holds %2 words, but a word list holds at most %3; nothing was written")
                             .arg(source, QString::number(entries.size()), QString::number(maximumEntries)));
    warnAboutEntries(tool, source, entries);

    QList<WordRecord> records;
    records.reserve(entries.size());
    for (const ImportEntry &entry : std::as_const(entries))
        records << entry.record;
    try {
        WordListFormat::write(listPath, WordListFormat::headerFor(records), records);
    } catch (const Failure &failure) {
        return tool.fail(tr("cannot write %1: %2").arg(listPath, failure.description()));
    }
    tool.out() << tr("%1: %2 written").arg(listPath, WordListTool::counted(records.size(), tr("1 entry"), tr("%1 entries")))
               << note << '\n';
    return WordListTool::Success;
}

} // namespace

ToolCommand importCommand()
{
    return {QStringLiteral("import"), QStringLiteral("import [--force] [--translation ID] FILE LIST.DAT"),
            tr("write LIST.DAT from FILE, in FILE's order: UTF-8 lines\n"
               "\"word<TAB>definition\" (the definition may be left out), or a\n"
               "KVTML 2 document (told by its content), whose entries give the\n"
               "text of one translation as the word and its comment as the\n"
               "definition; --translation ID chooses it (default: the first of\n"
               "the file). Entries marked inactive and entries without text are\n"
               "left out. An existing LIST.DAT is replaced only with --force.\n"
               "Warns about a first line of column names, duplicate words, and\n"
               "words the game never plays"),
            {QCommandLineOption(forceOption, tr("replace LIST.DAT if it exists")),
             QCommandLineOption(translationOption, tr("the KVTML translation to import"), tr("ID"))},
            2, importList, {}};
}
