/*
 * Tests the word list format from both ends: fields, numbers and headers read from text and from
 * bytes, Windows-1252 and UTF-8 decoded and encoded, the writer's rules and header lengths
 * applied, and lists told apart by kind and by size. It also covers reading and writing files on
 * disk, and alphabetical order with the editor's search following a language's collation. Most
 * slots check a result two ways and expect both to agree: bytes against their decoded text, a
 * block-wise stream against parse(), a search's quick path against the full collation. Some slots
 * change shared state, such as the default QLocale, a folder's permissions or a file size limit,
 * and restore it before they end.
 */
#include "diagnostics/failure.h"
#include "support/filesizelimit.h"
#include "support/testfolders.h"
#include "support/watchdog.h"
#include "wordlists/gametext.h"
#include "wordlists/listtable.h"
#include "wordlists/liststream.h"
#include "wordlists/wordlistformat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qplatformdefs.h>
#include <QCollator>
#include <QScopeGuard>
#include <QTest>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <numeric>
#include <random>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace WordListFormat;

namespace {

// Reads a file under TEST_DATA_DIR whole; a file that cannot be opened gives an empty array, which
// the callers that need content reject with an isEmpty check.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + QLatin1StringView(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drains a BasicFieldReader over either a QString or a QByteArray, so one expected list checks the
// text reader and the byte reader alike.
template<typename Text>
QStringList allFields(const Text &text)
{
    BasicFieldReader<Text> reader(text);
    QStringList fields;
    // readField gives an empty optional only when no field is left; an empty field is an engaged
    // optional holding an empty string, so it is appended rather than ending the loop.
    while (const auto field = reader.readField())
        fields.append(*field);
    return fields;
}

// Builds a record with its third member false, as every record in these tests has it.
WordRecord entry(const QString &word, const QString &definition)
{
    return WordRecord{word, definition, false};
}

} // namespace

// Reading and writing the word list file.
class TestWordListFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsAreReadUpToCommasAndLineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");

        // A quoted empty field still counts as a field, read as an empty string, while the CR LF
        // after each field only ends it.
        QTest::newRow("quoted_fields_on_crlf_lines") << u"3\r\n\"fig\"\r\n\"\"\r\n"_s << QStringList{u"3"_s, u"fig"_s, QString()};
        QTest::newRow("comma_inside_quotes_belongs_to_text") << u"\"sweet, dried\"\r\n"_s << QStringList{u"sweet, dried"_s};
        QTest::newRow("several_fields_on_one_line") << u"3,42,\"x\",\"y, z\"\r\n"_s << QStringList{u"3"_s, u"42"_s, u"x"_s, u"y, z"_s};
        // Blanks and tabs before a field are skipped whether the field is quoted or not; compare
        // the unquoted row below, where blanks after the text are kept.
        QTest::newRow("blanks_and_tabs_before_a_field_skipped") << u"  \t\"x\"\r\n \t7\r\n"_s << QStringList{u"x"_s, u"7"_s};
        // After a closing quote the reader skips to the next comma or line end: the comma after
        // junk starts "y", and the line end after more starts "z".
        QTest::newRow("rest_of_line_after_closing_quote_skipped") << u"\"x\" junk, \"y\" more\r\n\"z\""_s << QStringList{u"x"_s, u"y"_s, u"z"_s};
        QTest::newRow("unquoted_text_kept_whole_with_trailing_blanks") << u"two words  \r\nnext"_s << QStringList{u"two words  "_s, u"next"_s};
        QTest::newRow("lf_only_line_ends") << u"1\n\"w\"\n\"d\"\n"_s << QStringList{u"1"_s, u"w"_s, u"d"_s};
        QTest::newRow("lone_cr_line_ends") << u"1\r\"w\"\r\"d\"\r"_s << QStringList{u"1"_s, u"w"_s, u"d"_s};
        // Blank lines yield no field at all, unlike commas with nothing between them in the next
        // row, which yield empty fields.
        QTest::newRow("blank_lines_between_fields_skipped") << u"1\r\n\r\n\n\r\"w\"\r\n\r\n"_s << QStringList{u"1"_s, u"w"_s};
        QTest::newRow("empty_fields_between_commas") << u"a,,b"_s << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("no_line_end_after_last_field") << u"\"x\""_s << QStringList{u"x"_s};
        // A quote that is never closed stops at its own line end instead of taking the following
        // lines into its text.
        QTest::newRow("quote_left_open_ends_at_its_line") << u"\"open\r\n\"next\"\r\n"_s << QStringList{u"open"_s, u"next"_s};
        QTest::newRow("empty_text_has_no_field") << QString() << QStringList();
        // A comma at a line end leaves an empty field behind it; the line end then starts a new
        // field rather than adding a second empty one.
        QTest::newRow("field_at_line_end_after_comma_is_empty")
            << u"\"fig\",\r\n\"yew\"\r\n\"\"\r\n"_s << QStringList{u"fig"_s, QString(), u"yew"_s, QString()};
        QTest::newRow("unquoted_field_then_comma_at_line_end") << u"fig,\r\nyew"_s << QStringList{u"fig"_s, QString(), u"yew"_s};
        QTest::newRow("blanks_after_comma_then_lf") << u"\"fig\",  \n\"yew\""_s << QStringList{u"fig"_s, QString(), u"yew"_s};
        // Only the comma makes the empty field; the blank line and the line of blanks after it
        // yield nothing more.
        QTest::newRow("blank_line_after_the_empty_field_skipped")
            << u"\"fig\",\r\n\r\n  \r\n\"yew\""_s << QStringList{u"fig"_s, QString(), u"yew"_s};
    }
    void fieldsAreReadUpToCommasAndLineEnds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        // The QString instance of the reader template is used here; the next slot feeds the same
        // rows as bytes.
        QCOMPARE(allFields(text), fields);
    }

    // The file's bytes are split by the same rules as decoded text.
    void byteReaderReadsTheSameFields_data() { fieldsAreReadUpToCommasAndLineEnds_data(); }
    void byteReaderReadsTheSameFields()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        // encode returns an optional; each row's text is plain ASCII, so it always holds bytes
        // here and dereferencing it is sound.
        QCOMPARE(allFields(*encode(text)), fields);
    }

    // Bytes are searched several at a time: delimiters at every place of fields of every
    // length up to beyond two such steps end their fields, and a quoted comma stays text.
    void fieldsOfEveryLengthEndAtTheirDelimiters()
    {
        // Lengths up to 40 make each delimiter land at every offset inside, and past the end of,
        // the steps in which bytes are searched.
        for (qsizetype length = 0; length <= 40; ++length) {
            for (qsizetype place = 0; place <= length; ++place) {
                // The comma inside the quoted field moves through every place, from before the
                // first q to after the last.
                const QByteArray quoted = QByteArray(place, 'q') + ',' + QByteArray(length - place, 'q');
                const QByteArray unquoted = 'U' + QByteArray(length, 'u');
                const QByteArray lineEnded = 'L' + QByteArray(place, 'l');
                const QByteArray crEnded = 'C' + QByteArray(length - place, 'c');
                const QByteArray leftOpen = QByteArray(place, 'o');
                // For length 2 and place 1 the bytes are "q,q",Uuu CR LF Ll LF Cc CR "o LF end, so
                // the six fields end by closing quote and comma, CR LF, LF, lone CR, an open quote
                // cut at LF, and the end of data.
                const QByteArray bytes = '"' + quoted + "\"," + unquoted + "\r\n" + lineEnded + '\n' + crEnded + "\r\""
                    + leftOpen + "\nend";
                const QStringList expected{QString::fromLatin1(quoted),   QString::fromLatin1(unquoted),
                                           QString::fromLatin1(lineEnded), QString::fromLatin1(crEnded),
                                           QString::fromLatin1(leftOpen),  u"end"_s};
                const QStringList fields = allFields(bytes);
                // Both readers must agree on every arrangement: the byte reader on the raw bytes,
                // and the text reader on the decoded text.
                if (fields != expected || allFields(decode(bytes)) != expected)
                    QFAIL(qPrintable(u"%1 at %2: %3"_s.arg(length).arg(place).arg(fields.join(u'|'))));
            }
        }
    }

    void bytesParseAsTheirDecodedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("fig_yew") << fixture("fig_yew.DAT");
        QTest::newRow("invalid_bytes") << fixture("invalid_bytes.DAT");
        QTest::newRow("lone_cr") << fixture("lone_cr.DAT");
        QTest::newRow("unquoted_fields") << fixture("unquoted_fields.DAT");
        // Bytes in the 0x80 to 0x9F range sit inside quoted fields, one of them beside a comma
        // that must stay text.
        QTest::newRow("high_controls_in_fields") << QByteArray("1\r\n2\r\n1\r\n\"\x80\x81\x9F\xA0\"\r\n\"x\x8D,\x9D\"\r\n");
        // sizeof less one keeps the embedded NUL bytes and drops only the terminator, which a
        // QByteArray built from a plain char pointer would stop at the first NUL.
        static const char nulBytes[] = "1\r\n2\r\n1\r\n\"a\0b\"\r\n\0,\0\r\n";
        QTest::newRow("nul_bytes_in_fields") << QByteArray(nulBytes, sizeof nulBytes - 1);
        // Each open quote ends at its own line end, whatever the line end is, even though a quote
        // appears again later in the data.
        QTest::newRow("open_quotes_with_a_quote_far_on") << QByteArray("1\r\n2\r\n3\r\n\"a\r\n\"b\n\"c\r\"d,e\r\nf\"g\"");
        QTest::newRow("comma_far_after_closing_quote") << QByteArray("1\r\n\"a\" junk\r\n\"b\"\r\n\"c\" more, \"d\"");
        QTest::newRow("blanks_and_blank_lines_at_the_end") << QByteArray("1,2,3,\"a\",\"b\" \t\r\n\r\n \n\r");
        QTest::newRow("word_without_definition") << QByteArray("1\n2\n1\n\"a\"");
    }
    void bytesParseAsTheirDecodedText()
    {
        QFETCH(QByteArray, bytes);
        // An empty fixture would make the comparisons below trivially pass, so it is rejected
        // first.
        QVERIFY(!bytes.isEmpty());

        const Contents fromBytes = parse(bytes);
        const Contents fromText = parse(decode(bytes));
        QCOMPARE(fromBytes.header.longestWord, fromText.header.longestWord);
        QCOMPARE(fromBytes.header.longestDefinition, fromText.header.longestDefinition);
        QCOMPARE(fromBytes.header.count, fromText.header.count);
        QCOMPARE(fromBytes.pairs, fromText.pairs);
        // Every row holds at least one pair, so a parser that read nothing would fail here rather
        // than match itself.
        QVERIFY(!fromBytes.pairs.isEmpty());
        // The first-field test must also agree between the bytes and the text decoded from them.
        QCOMPARE(hasNumericFirstField(bytes), hasNumericFirstField(decode(bytes)));
    }

    // Only a list's first byte order mark says how it is written; a second one (a file
    // marked twice) is text of the field it starts, whether or not that field is
    // well-formed UTF-8.
    void secondByteOrderMarkIsText_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("expected");

        QTest::newRow("well_formed") << QByteArray("ab") << u"\uFEFFab"_s;
        QTest::newRow("not_utf8") << QByteArray("a\xE9") << u"\uFEFFa\uFFFD"_s;
    }
    void secondByteOrderMarkIsText()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, expected);

        // Two marks in a row: the first selects UTF-8, the second is decoded as U+FEFF at the
        // start of the unquoted field that ends at the comma; a lone 0xE9 is not well-formed UTF-8
        // and becomes U+FFFD.
        ByteFieldReader reader(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + field + QByteArray(",\"c\"\r\n"));
        QCOMPARE(reader.readField(), std::optional<QString>(expected));
        QCOMPARE(reader.readField(), std::optional<QString>(u"c"_s));
    }

    void numberFieldsAreSixteenBitOrUnread_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("value");

        QTest::newRow("plain") << u"11\r\nnext"_s << true << 11;
        QTest::newRow("negative") << u"-5\r\nnext"_s << true << -5;
        QTest::newRow("blanks_around") << u"  12  \r\nnext"_s << true << 12;
        // 2.5 lies halfway between 2 and 3 and gives 2, the even one, while 3.5 would give 4.
        QTest::newRow("decimal_rounds_half_to_even") << u"2.5\r\nnext"_s << true << 2;
        QTest::newRow("largest") << u"32767\r\nnext"_s << true << 32767;
        // 32768 is one past the largest value a qint16 holds, so the field is not read as a
        // number.
        QTest::newRow("too_large") << u"32768\r\nnext"_s << false << 0;
        QTest::newRow("word") << u"\"fig\"\r\nnext"_s << false << 0;
    }
    void numberFieldsAreSixteenBitOrUnread()
    {
        QFETCH(QString, text);
        QFETCH(bool, read);
        QFETCH(int, value);

        // FieldReader reads a QString, as allFields does through BasicFieldReader.
        FieldReader reader(text);
        const auto number = reader.readNumber();
        QCOMPARE(number.has_value(), read);
        if (read)
            QCOMPARE(int(*number), value);
        // A field that is no number is consumed all the same.
        QCOMPARE(reader.readField(), std::optional<QString>(u"next"_s));
        // After "next" nothing is left, so no number can be read.
        QVERIFY(!reader.readNumber());
    }

    void parseReadsPairsUntilOnlyLineEndsRemain()
    {
        // The header numbers come first, then words and definitions alternate; the blank line and
        // the line of blanks at the end yield no field and so no third pair.
        const Contents contents = parse(u"4\r\n5\r\n9\r\n\"oak\"\r\n\"A tree.\"\r\n\"elm\"\r\n\r\n  \r\n"_s);
        QCOMPARE(contents.header.longestWord, std::optional<qint16>(4));
        QCOMPARE(contents.header.longestDefinition, std::optional<qint16>(5));
        QCOMPARE(contents.header.count, std::optional<qint16>(9));
        // The count says nine; the pairs present are read, a missing last definition is empty.
        const QList<std::pair<QString, QString>> pairs{{u"oak"_s, u"A tree."_s}, {u"elm"_s, QString()}};
        QCOMPARE(contents.pairs, pairs);
    }

    void parseOfHeaderCutShortLeavesFieldsUnread()
    {
        // Only the first header number is present: the other two stay unset and no pair is read.
        const Contents contents = parse(u"21\r\n"_s);
        QCOMPARE(contents.header.longestWord, std::optional<qint16>(21));
        QVERIFY(!contents.header.longestDefinition);
        QVERIFY(!contents.header.count);
        QVERIFY(contents.pairs.isEmpty());
    }

    void everyByteDecodesAndEncodesBack()
    {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        // Each of the 256 bytes decodes to exactly one character, so the text is 256 long and
        // encodes back to the same bytes in the same order.
        const QString text = decode(bytes);
        QCOMPARE(text.size(), 256);
        QVERIFY(canEncode(text));
        QCOMPARE(encode(text), std::optional<QByteArray>(bytes));

        QCOMPARE(text.at(0x80), QChar(0x20AC)); // euro sign
        QCOMPARE(text.at(0x81), QChar(0x81));   // undefined: kept as the C1 control
        QCOMPARE(text.at(0x9F), QChar(0x178));
        QCOMPARE(text.at(0xE9), QChar(0xE9));
    }

    // Texts are decoded and encoded several characters at a time: every byte, characters
    // the code page cannot hold and those the writer's rules change come out right at
    // every place of texts of every short length, in Windows-1252 and in UTF-8.
    void everyCharacterEncodesAtEveryPlace()
    {
        // Characters Windows-1252 cannot hold: U+0080 among them, since byte 0x80 decodes to the
        // euro sign, so that control has no byte of its own.
        const QList<QChar> unholdable{QChar(0x100), QChar(0x80), QChar(0x3B1), QChar(0x7FF), QChar(0x800),
                                      QChar(0x8000), QChar(0xFFFF), QChar(0x4E2D)};
        for (qsizetype length = 1; length <= 40; ++length) {
            for (qsizetype place = 0; place < length; ++place) {
                // A text of a letters with one byte replaced by every value in turn, at every
                // place of every length.
                QByteArray bytes(length, 'a');
                for (int b = 0; b < 256; ++b) {
                    bytes[place] = char(b);
                    if (encode(decode(bytes)) != bytes)
                        QFAIL(qPrintable(u"byte %1 at %2 of %3"_s.arg(b).arg(place).arg(length)));
                }
                // Characters the writer's rules change.
                for (const QChar c : {QChar(u'"'), QChar(u'\r'), QChar(u'\n')}) {
                    // Quote, CR and LF are characters the writer's rules change; the field
                    // expected is the word after the rules, written between quotes.
                    QString text(length, u'a');
                    text[place] = c;
                    const WordRecord record = entry(text, text);
                    const QByteArray field = '"' + *encode(applyWriterRules(record).Word) + "\"\r\n";
                    // Word and definition are the same text, so the list must end with the same
                    // field twice.
                    if (!serialize(headerFor({record}), {record}).endsWith(QByteArray(field + field)))
                        QFAIL(qPrintable(u"U+%1 at %2 of %3 written"_s.arg(int(c.unicode()), 4, 16, QChar(u'0')).arg(place).arg(length)));
                }
                // A character the code page cannot hold sends the text to UTF-8, beside
                // ASCII, a letter of two bytes and the rules' characters.
                for (const QChar c : unholdable) {
                    // Every third place alternates between a quote (even i) and a Greek letter
                    // (odd i), so the rules and two-byte characters surround the character under
                    // test.
                    QString text = QString(length, u'a');
                    for (qsizetype i = 0; i < length; i += 3)
                        text[i] = i % 2 ? QChar(0x3B2) : QChar(u'"');
                    text[place] = c;
                    // The word is wrapped in w so the trimming rules never reach the character
                    // under test at its ends.
                    const WordRecord record = entry(u"w"_s + text + u"w"_s, text);
                    const QByteArray expected = '"' + applyWriterRules(record).Word.toUtf8() + "\"\r\n\""
                        + applyWriterRules(record).Definition.toUtf8() + "\"\r\n";
                    const QByteArray written = serialize(headerFor({record}), {record});
                    // encode must refuse the text, and the written list must start with the UTF-8
                    // byte order mark and end with both texts in UTF-8 after the rules.
                    if (encode(text) || !written.startsWith("\xEF\xBB\xBF") || !written.endsWith(expected))
                        QFAIL(qPrintable(u"U+%1 at %2 of %3"_s.arg(int(c.unicode()), 4, 16, QChar(u'0')).arg(place).arg(length)));
                }
            }
        }
    }

    // UTF-8 is decoded several bytes at a time: text of every short length with
    // characters of one to four bytes, and bytes that are no UTF-8, at every place,
    // decode as Qt decodes them, whole or with U+FFFD where they are not UTF-8.
    void utf8DecodesAsQtDecodesIt()
    {
        // The first five pieces are well-formed characters of two to four bytes; the rest are byte
        // runs that are not well-formed UTF-8.
        const QList<QByteArray> pieces{"\xC3\xA9", "\xCE\xB1", "\xDF\xBF", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                       "\x80", "\xC3", "\xC0\xAF", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                       "\xF4\x90\x80\x80", "\xFF", "\xCE\xB1\xCE"};
        for (qsizetype length = 0; length <= 40; ++length) {
            for (qsizetype place = 0; place <= length; ++place) {
                for (const QByteArray &piece : pieces) {
                    QByteArray bytes(length, 'a');
                    // Two-byte characters are spread through the letters; each replace grows the
                    // array by one byte, so later ones land further on than i alone gives.
                    for (qsizetype i = 1; i < length; i += 5)
                        bytes.replace(i, 1, "\xCE\xB2");
                    bytes.insert(std::min(place, bytes.size()), piece);
                    const QByteArray field = "1\r\n1\r\n1\r\n\"" + bytes + "\"\r\n\"x\"\r\n";
                    // The byte order mark makes parse decode the list as UTF-8; the three 1s are
                    // its header and the word is the field under test.
                    const Contents contents = parse(QByteArray("\xEF\xBB\xBF") + field);
                    // The word must be exactly what QString::fromUtf8 makes of the same bytes,
                    // replacement characters included.
                    if (contents.pairs.size() != 1 || contents.pairs.first().first != QString::fromUtf8(bytes))
                        QFAIL(qPrintable(u"%1 at %2 of %3"_s.arg(QString::fromLatin1(piece.toHex())).arg(place).arg(length)));
                }
            }
        }
    }

    // A list that Windows-1252 cannot hold is written as UTF-8 after a byte order mark,
    // whole: no character becomes another, and every reader reads it back.
    void listsTheCodePageCannotHoldAreWrittenAsUtf8_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");

        QTest::newRow("greek") << u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s << u"\u03a4\u03bf \u03c4\u03b5\u03bb\u03b5\u03c5\u03c4\u03b1\u03af\u03bf."_s;
        QTest::newRow("cyrillic") << u"\u0451\u0436\u0438\u043a"_s << u"\u0417\u0432\u0435\u0440\u044c, \"\u043a\u043e\u043b\u044e\u0447\u0438\u0439\"."_s;
        QTest::newRow("polish") << u"\u017c\u00f3\u0142w"_s << u"Wolno chodzi."_s;
        QTest::newRow("beyond_16_bits") << u"smile"_s << u"\U0001F600 and \U00010400"_s;
        QTest::newRow("c1_control_the_code_page_puts_elsewhere") << u"a\u0080b"_s << QString();
        QTest::newRow("lone_surrogate_becomes_the_replacement_character") << u"x"_s << QString(QChar(0xD800)) + u"y"_s;
    }
    void listsTheCodePageCannotHoldAreWrittenAsUtf8()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        // The first entry can be held by the code page, the second cannot, so the list as a whole
        // goes to UTF-8.
        const QList<WordRecord> entries{entry(u"caf\u00e9"_s, u"Coffee."_s), entry(word, definition)};
        const QByteArray bytes = serialize(headerFor(entries), entries);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // No question mark may appear, so no character was swapped for one.
        QVERIFY(!bytes.contains('?'));
        // Three header lines and two lines for each of the two entries: seven CR LF in all, so no
        // character turned into a line break.
        QCOMPARE(bytes.count("\r\n"), 3 + 2 * 2);
        QCOMPARE(listKind(bytes), ListKind::WordList);

        QString expected = applyWriterRules(entries.at(1)).Definition;
        // A lone surrogate cannot be written as UTF-8; the reader is expected to return U+FFFD in
        // its place.
        expected.replace(QChar(0xD800), QChar::ReplacementCharacter);
        const Contents contents = parse(bytes);
        QCOMPARE(contents.header.count, std::optional<qint16>(2));
        const QList<std::pair<QString, QString>> pairs{{u"caf\u00e9"_s, u"Coffee."_s},
                                                       {applyWriterRules(entries.at(1)).Word, expected}};
        QCOMPARE(contents.pairs, pairs);
        // The table of the game and the editor reads it the same.
        const ListTable table = readListTable(bytes);
        QCOMPARE(table.table.at(1).Word, pairs.at(1).first);
        QCOMPARE(table.items.at(1).text, pairs.at(1).first);
        // Whatever the code page held is still written in it.
        QVERIFY(serialize(headerFor(entries.first(1)), entries.first(1)).startsWith("4\r\n7\r\n1\r\n\"caf\xE9\"\r\n"));
    }

    // Where the older form is asked for, nothing is written when it cannot hold a text,
    // and the characters that cannot go are named, each once, in the order met.
    void theCodePageNamesWhatItCannotHold()
    {
        const QList<WordRecord> entries{entry(u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s, u"caf\u00e9 \u03c9 \U0001F600"_s)};
        // The Greek word and the emoji cannot be held, so the Windows-1252 form yields nothing.
        QVERIFY(!serializeAsWindows1252(headerFor(entries), entries));
        QVERIFY(serializeAsWindows1252(headerFor({entry(u"caf\u00e9"_s, u"\u20ac"_s)}), {entry(u"caf\u00e9"_s, u"\u20ac"_s)}));
        const QList<QStringView> texts{entries.first().Word, entries.first().Definition};
        // Each character is named once in the order met: the word's five Greek letters, then from
        // the definition only the emoji, as é is held and omega was named already.
        QCOMPARE(unholdableCharacters(texts),
                 u"\"\u03c9\" (U+03C9), \"\u03bc\" (U+03BC), \"\u03ad\" (U+03AD), \"\u03b3\" (U+03B3), \"\u03b1\" (U+03B1), "
                 "\"\U0001F600\" (U+1F600)"_s);
        // With a limit of two, the first two are named and the other four of the six are counted.
        QCOMPARE(unholdableCharacters(texts, 2), u"\"\u03c9\" (U+03C9), \"\u03bc\" (U+03BC) and 4 others"_s);
        QCOMPARE(unholdableCharacters({u"caf\u00e9"_s}), QString());
        // However many different characters a text holds, the message stays short.
        QString many;
        // 20000 different characters: the message names ten of them (20000 less the 19990 counted)
        // and only counts the rest.
        for (char16_t c = 0x4E00; c < 0x4E00 + 20000; ++c)
            many += QChar(c);
        QVERIFY(unholdableCharacters({many}).endsWith(u" and 19990 others"_s));
    }

    void trimmingRemovesOnlySpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");

        QTest::newRow("spaces_at_both_ends") << u"  ice cream "_s << u"ice cream"_s;
        // Only U+0020 is trimmed; tabs, CR and LF at the ends stay in the text.
        QTest::newRow("tabs_kept") << u"\tfig\t"_s << u"\tfig\t"_s;
        QTest::newRow("line_breaks_kept") << u" fig\r\n"_s << u"fig\r\n"_s;
        QTest::newRow("spaces_only") << u"   "_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void trimmingRemovesOnlySpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(trimSpaces(text), trimmed);
        // isBlank must agree with trimming: a text is blank exactly when nothing is left after the
        // spaces are removed.
        QCOMPARE(isBlank(text), trimmed.isEmpty());
    }

    void writerRules_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("writtenWord");
        QTest::addColumn<QString>("writtenDefinition");

        QTest::newRow("quote_in_definition_becomes_apostrophe") << u"say"_s << u"To \"speak\"."_s << u"say"_s << u"To 'speak'."_s;
        QTest::newRow("quote_in_word_becomes_apostrophe") << u"o\"clock"_s << u"time"_s << u"o'clock"_s << u"time"_s;
        // CR LF as a pair becomes two spaces, one for each character, keeping the length the
        // header counts.
        QTest::newRow("crlf_in_definition_becomes_two_spaces") << u"fig"_s << u"line one\r\nline two"_s << u"fig"_s << u"line one  line two"_s;
        QTest::newRow("line_breaks_in_word_become_spaces") << u"ice\ncream\rcone"_s << QString() << u"ice cream cone"_s << QString();
        QTest::newRow("spaces_at_ends_removed_tabs_kept") << u"  fig "_s << u"\tfruit  "_s << u"fig"_s << u"\tfruit"_s;
        // The CR LF at the end turns into spaces first, so trimming then removes them: yew\r\n is
        // written yew, and a definition of CR LF alone is written empty.
        QTest::newRow("line_break_at_end_trimmed_as_space") << u"yew\r\n"_s << u"\r\n"_s << u"yew"_s << QString();
    }
    void writerRules()
    {
        QFETCH(QString, word);
        QFETCH(QString, definition);
        QFETCH(QString, writtenWord);
        QFETCH(QString, writtenDefinition);

        const WordRecord written = applyWriterRules(entry(word, definition));
        QCOMPARE(written.Word, writtenWord);
        QCOMPARE(written.Definition, writtenDefinition);
    }

    // Each field is encoded as it is written; the rules and the code page apply together.
    void fieldsAreWrittenEncodedUnderTheRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("field");

        QTest::newRow("plain") << u"fig"_s << QByteArray("fig");
        QTest::newRow("latin1_letters") << u"caf\u00E9 \u00FC\u00FF"_s << QByteArray("caf\xE9 \xFC\xFF");
        // Characters that Windows-1252 places in 0x80 to 0x9F take their bytes there, while
        // U+0081, undefined in it, is kept as byte 0x81.
        QTest::newRow("characters_of_0x80_to_0x9F") << u"\u20AC5 \u2030\u0081\u0178"_s << QByteArray("\x80" "5 \x89\x81\x9F");
        QTest::newRow("quotes_and_line_breaks_inside") << u"say \"hi\"\r\nnow"_s << QByteArray("say 'hi'  now");
        QTest::newRow("breaks_and_spaces_at_ends") << u"\r\n  yew \n"_s << QByteArray("yew");
        // The closing quote becomes an apostrophe before trimming, so it survives while the space
        // after it goes.
        QTest::newRow("quote_at_the_end_kept_as_apostrophe") << u"rock\" "_s << QByteArray("rock'");
        QTest::newRow("tabs_kept") << u"\tfig\t"_s << QByteArray("\tfig\t");
        QTest::newRow("only_breaks_and_spaces") << u"\r\n \r"_s << QByteArray();
        QTest::newRow("empty") << QString() << QByteArray();
        // Long texts put the one changed character beyond the first steps of the several-at-a-time
        // encoder.
        QTest::newRow("one_special_character_late_in_a_long_text") << QString(40, u'a') + u"\u20AC"_s + QString(3, u'b')
                                                                   << QByteArray(40, 'a') + "\x80" + "bbb";
        QTest::newRow("line_break_late_in_a_long_text") << QString(33, u'a') + u"\n"_s + QString(33, u'b')
                                                        << QByteArray(33, 'a') + " " + QByteArray(33, 'b');
    }
    void fieldsAreWrittenEncodedUnderTheRules()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, field);

        // The text is both word and definition of the first entry and the definition of the
        // second, so it is written three times.
        const QList<WordRecord> entries{entry(text, text), entry(u"x"_s, text)};
        const WriteHeader header = headerFor(entries);
        const QByteArray quoted = '"' + field + "\"\r\n";
        // The expected header is built from headerFor's own numbers, then the count 2, then each
        // field quoted with CR LF.
        const QByteArray expected = QByteArray::number(header.longestWord) + "\r\n"
            + QByteArray::number(header.longestDefinition) + "\r\n2\r\n" + quoted + quoted + "\"x\"\r\n" + quoted;
        QCOMPARE(serialize(header, entries), expected);
        // The rules on their own give the same text.
        QCOMPARE(encode(applyWriterRules(entry(text, text)).Word), std::optional<QByteArray>(field));
    }

    void headerLengthsCountSpacesHeldAtEnds()
    {
        // Lengths are taken before trimming: " fig  " counts 6, and "tree \r\n" counts 7, CR and
        // LF being two; the fields themselves are written trimmed.
        const QList<WordRecord> entries{entry(u" fig  "_s, u"fruit"_s), entry(u"yew"_s, u"tree \r\n"_s)};
        const WriteHeader header = headerFor(entries);
        QCOMPARE(header.longestWord, 6);
        QCOMPARE(header.longestDefinition, 7);
        QCOMPARE(header.count, 2);
        QVERIFY(serialize(header, entries).startsWith("6\r\n7\r\n2\r\n\"fig\"\r\n\"fruit\"\r\n"));
    }

    // The header counts characters as the game counts them, whatever their bytes or
    // UTF-16 units: a letter with its accents is one, and so is a character beyond 16
    // bits; a carriage return and a line feed are two, as the two spaces they become.
    void headerLengthsCountCharactersAsTheGameDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("characters");

        QTest::newRow("plain") << u"fig"_s << 3 << QStringList{u"f"_s, u"i"_s, u"g"_s};
        QTest::newRow("greek_nine_letters") << u"\u03b1\u03bb\u03c6\u03ac\u03b2\u03b7\u03c4\u03bf\u03c2"_s << 9
                                            << QStringList{u"\u03b1"_s, u"\u03bb"_s, u"\u03c6"_s, u"\u03ac"_s, u"\u03b2"_s,
                                                           u"\u03b7"_s, u"\u03c4"_s, u"\u03bf"_s, u"\u03c2"_s};
        QTest::newRow("sharp_s_one_letter") << u"Stra\u00dfe"_s << 6 << QStringList{u"S"_s, u"t"_s, u"r"_s, u"a"_s, u"\u00df"_s, u"e"_s};
        // The combining acute accent joins the e, so cafe plus the mark counts four, not five.
        QTest::newRow("accent_as_a_combining_mark") << u"cafe\u0301"_s << 4 << QStringList{u"c"_s, u"a"_s, u"f"_s, u"e\u0301"_s};
        QTest::newRow("two_marks_on_one_letter") << u"e\u0302\u0303x"_s << 2 << QStringList{u"e\u0302\u0303"_s, u"x"_s};
        QTest::newRow("beyond_16_bits") << u"a\U0001F600b"_s << 3 << QStringList{u"a"_s, u"\U0001F600"_s, u"b"_s};
        // CR LF counts two, where the grapheme rules of Unicode make it one cluster.
        QTest::newRow("crlf_two") << u"a\r\nb"_s << 4 << QStringList{u"a"_s, u"\r"_s, u"\n"_s, u"b"_s};
        QTest::newRow("crlf_beside_a_mark") << u"\u0301\r\n"_s << 3 << QStringList{u"\u0301"_s, u"\r"_s, u"\n"_s};
        // The three Hangul jamo form one syllable and count as one.
        QTest::newRow("hangul_jamo") << u"\u1100\u1161\u11A8"_s << 1 << QStringList{u"\u1100\u1161\u11A8"_s};
        QTest::newRow("empty") << QString() << 0 << QStringList();
    }
    void headerLengthsCountCharactersAsTheGameDoes()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QStringList, characters);

        QCOMPARE(GameText::length(text), length);
        QStringList found;
        for (const QStringView character : GameText::characters(text))
            found << character.toString();
        QCOMPARE(found, characters);
        // The definition is one character longer, so the header's longest definition must be
        // length + 1.
        const QList<WordRecord> entries{entry(text, text + u"x"_s)};
        QCOMPARE(headerFor(entries).longestWord, length);
        QCOMPARE(headerFor(entries).longestDefinition, length + 1);
        // headerFor over the positions {0} must count the same as over the whole one-entry list.
        QCOMPARE(headerFor(entries, {0}).longestWord, length);
    }

    // Most texts are counted a unit at a time, without the full rules of Unicode: for
    // every unit, beside a letter and beside itself, the count is the rules' own.
    void everyUnitCountsAsTheFullRulesCountIt()
    {
        // Counts clusters by QTextBoundaryFinder; each boundary after the start ends one cluster,
        // so e, U+0301, x gives boundaries at 2 and 3, two clusters, and each CR LF adds one more.
        const auto byTheRules = [](const QString &text) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            qsizetype clusters = text.count(u"\r\n"_s); // CR LF counts two
            // toNextBoundary gives -1 once no boundary is left, which ends the loop; the last
            // boundary, at the text's end, is counted.
            while (finder.toNextBoundary() > 0)
                ++clusters;
            return clusters;
        };
        // Every code point below 0x10000 but the surrogates, each between letters, doubled, and on
        // both sides of a lone CR.
        for (char32_t code = 0; code < 0x10000; ++code) {
            if (QChar::isSurrogate(code))
                continue;
            const QChar c{char16_t(code)};
            for (const QString &text : QStringList{u"a"_s + c + u"a"_s, QString(c) + c, QString(c) + u'\r' + c}) {
                if (GameText::length(text) != byTheRules(text))
                    QFAIL(qPrintable(u"U+%1 in %2"_s.arg(int(code), 4, 16, QChar(u'0')).arg(text.size())));
            }
        }
    }

    // The table of the tests below: words the writer trims, definitions with quotes,
    // accents, a character beyond 16 bits (which only UTF-8 holds) and lengths that grow.
    static QList<WordRecord> positionsTable()
    {
        QList<WordRecord> table;
        for (int i = 0; i < 40; ++i) {
            // Every third word has a space before it and CR LF after it, which the writer trims; i
            // = 39 gives " word39\r\n", counted 9 in the header.
            const QString word = (i % 3 == 0) ? u" word%1\r\n"_s.arg(i) : u"word%1"_s.arg(i);
            // The definition of i is 23 characters before the x's, so i = 39 gives 23 + 39 = 62,
            // the longest definition the rows below expect.
            QString definition = u"\"Definition\" %1, caf\u00E9 \u20AC"_s.arg(i) + QString(i, u'x');
            // Only multiples of five carry the emoji, so 30 is in UTF-8 and 31 and 39 stay in
            // Windows-1252.
            if (i % 5 == 0)
                definition += u" \U0001F600 "_s;
            table.append(entry(word, definition));
        }
        return table;
    }

    // A list's language is kept after the first definition's closing quote, which every
    // reader of lists skips: the header's numbers and the pairs read as without it.
    void languageIsKeptWhereEveryReaderSkipsIt_data()
    {
        QTest::addColumn<QList<WordRecord>>("entries");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("firstLines");
        const QList<WordRecord> latin{{u"fig"_s, u"A fruit"_s, false}, {u"yew"_s, u"A tree"_s, false}};
        const QList<WordRecord> greek{{u"\u03c8\u03ac\u03c1\u03b9"_s, u"fish"_s, false}, {u"\u03c0\u03b9"_s, QString(), false}};
        // The tag follows the first definition's closing quote, in the part of the line that every
        // reader skips.
        QTest::newRow("windows_1252") << latin << u"pl"_s << QByteArray("3\r\n7\r\n2\r\n\"fig\"\r\n\"A fruit\" language=pl\r\n");
        QTest::newRow("utf8") << greek << u"el"_s
                              << QByteArray("\xEF\xBB\xBF" "4\r\n4\r\n2\r\n\"\xCF\x88\xCE\xAC\xCF\x81\xCE\xB9\"\r\n\"fish\" language=el\r\n");
        QTest::newRow("script_subtag") << latin << u"sr-Cyrl"_s
                                       << QByteArray("3\r\n7\r\n2\r\n\"fig\"\r\n\"A fruit\" language=sr-Cyrl\r\n");
        QTest::newRow("none_written_as_ever") << latin << QString() << QByteArray("3\r\n7\r\n2\r\n\"fig\"\r\n\"A fruit\"\r\n");
        // Nothing that is no language tag is ever written into a list.
        QTest::newRow("no_tag_not_written") << latin << u"p l,\""_s << QByteArray("3\r\n7\r\n2\r\n\"fig\"\r\n\"A fruit\"\r\n");
    }

    void languageIsKeptWhereEveryReaderSkipsIt()
    {
        QFETCH(QList<WordRecord>, entries);
        QFETCH(QString, language);
        QFETCH(QByteArray, firstLines);
        WriteHeader header = headerFor(entries);
        const QByteArray without = serialize(header, entries);
        // The language is set only after the list without it is written, so the two differ by the
        // tag alone.
        header.language = language;
        const QByteArray bytes = serialize(header, entries);
        QVERIFY2(bytes.startsWith(firstLines), bytes.constData());
        // Only the tag is added: the rest is byte for byte what is written without one.
        const QByteArray tag = QByteArray(" language=").append(language.toLatin1());
        // Removing " language=" plus the tag must give back the list without it byte for byte.
        QCOMPARE(QByteArray(bytes).replace(tag, QByteArray()), without);
        // Every reader: the game's table, the tool's contents, the transfer window's.
        const ListTable table = readListTable(bytes);
        const ListTable plain = readListTable(without);
        QCOMPARE(table.table, plain.table);
        QCOMPARE(table.header.count, plain.header.count);
        QCOMPARE(table.header.longestWord, plain.header.longestWord);
        QCOMPARE(table.header.longestDefinition, plain.header.longestDefinition);
        const Contents contents = parse(bytes);
        QCOMPARE(contents.pairs, parse(without).pairs);
        QCOMPARE(listKind(bytes), ListKind::WordList);
        // Written and read back, the language is the one set (none where none can be written).
        const QString kept = languageInSkippedText(QString(QLatin1StringView(listLanguageTag) + language)) == language ? language : QString();
        QCOMPARE(table.language, kept);
        QCOMPARE(contents.language, kept);
        // The UTF-8 list is parsed again as text with its byte order mark taken off, and must give
        // the same language.
        QCOMPARE(parse(QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes)).language, kept);
    }

    void entriesAtPositionsAreWrittenAsTheirOwnList_data()
    {
        QTest::addColumn<QList<int>>("positions");

        QList<int> everyOtherBackwards;
        for (int i = 39; i >= 0; i -= 2)
            everyOtherBackwards.append(i);
        QList<int> all(40);
        std::iota(all.begin(), all.end(), 0);
        QList<int> shuffled = all;
        // A fixed seed makes the shuffle the same on each run.
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(17));

        QTest::newRow("every_other_backwards") << everyOtherBackwards;
        QTest::newRow("table_order") << all;
        QTest::newRow("shuffled") << shuffled;
        // A position may appear twice; its entry is then written twice, as in a list that holds it
        // twice.
        QTest::newRow("a_slot_twice") << QList<int>{5, 3, 5, 0};
        QTest::newRow("one") << QList<int>{39};
        // No positions give a header of count 0 and no pairs.
        QTest::newRow("none") << QList<int>();
    }
    void entriesAtPositionsAreWrittenAsTheirOwnList()
    {
        QFETCH(QList<int>, positions);
        const QList<WordRecord> table = positionsTable();
        QList<WordRecord> listed;
        for (const int position : positions)
            listed.append(table.at(position));

        // headerFor over positions must count exactly as over the entries gathered in that order.
        const WriteHeader header = headerFor(table, positions);
        const WriteHeader listedHeader = headerFor(listed);
        QCOMPARE(header.count, listedHeader.count);
        QCOMPARE(header.longestWord, listedHeader.longestWord);
        QCOMPARE(header.longestDefinition, listedHeader.longestDefinition);
        // Written by positions or gathered first, the bytes must be the same.
        QCOMPARE(serialize(header, table, positions), serialize(listedHeader, listed));
    }

    void entriesAtPositionsAreWrittenUnderTheRules_data()
    {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("windows_1252") << QList<int>{39, 31}
                                      << "9\r\n" + QByteArray::number(23 + 39) + "\r\n2\r\n\"word39\"\r\n\"'Definition' 39, caf\xE9 \x80"
                + QByteArray(39, 'x') + "\"\r\n\"word31\"\r\n\"'Definition' 31, caf\xE9 \x80" + QByteArray(31, 'x') + "\"\r\n";
        // A character beyond 16 bits counts one in the header, and sends the list to UTF-8.
        QTest::newRow("utf8") << QList<int>{39, 30}
                              << "\xEF\xBB\xBF" "9\r\n" + QByteArray::number(23 + 39) + "\r\n2\r\n\"word39\"\r\n\"'Definition' 39, caf\xC3\xA9 \xE2\x82\xAC"
                + QByteArray(39, 'x') + "\"\r\n\"word30\"\r\n\"'Definition' 30, caf\xC3\xA9 \xE2\x82\xAC" + QByteArray(30, 'x')
                + " \xF0\x9F\x98\x80\"\r\n";
    }
    void entriesAtPositionsAreWrittenUnderTheRules()
    {
        QFETCH(QList<int>, positions);
        QFETCH(QByteArray, bytes);
        const QList<WordRecord> table = positionsTable();
        QCOMPARE(serialize(headerFor(table, positions), table, positions), bytes);
    }

    void figAndYewAreWrittenByteForByte()
    {
        const QList<WordRecord> entries{entry(u"fig"_s, u"A small sweet fruit, eaten fresh or dried."_s),
                                        entry(u"yew"_s, QString())};
        const QByteArray expected = fixture("fig_yew.DAT");
        QVERIFY(!expected.isEmpty());
        // The fixture gives the bytes the format expects, header and CR LF included.
        QCOMPARE(serialize(headerFor(entries), entries), expected);
    }

    void writtenListReadsBackAsTheRulesLeftIt()
    {
        TestFolders folders;
        const QList<WordRecord> entries{
            entry(u"caf\u00E9"_s, u"Coffee, tea, or \"something\" else."_s),
            entry(u"Stra\u00DFe"_s, u"Street;\r\nin \u00FCber-long names, \u20AC5 a ride"_s),
            entry(u"o\"clock"_s, QString()),
        };
        const QString path = folders.file(u"ROUND.DAT"_s);
        // write puts the list on disk; the file is read back below as bytes and through read.
        write(path, headerFor(entries), entries);

        const QByteArray bytes = folders.read(u"ROUND.DAT"_s);
        QVERIFY(bytes.contains("\"caf\xE9\"\r\n"));
        // The CR LF in the definition became two spaces, ü is 0xFC and the euro is 0x80.
        QVERIFY(bytes.contains("\"Street;  in \xFC" "ber-long names, \x80" "5 a ride\"\r\n"));
        QVERIFY(bytes.endsWith("\"o'clock\"\r\n\"\"\r\n"));
        // Three header lines plus two lines for each of three entries.
        QCOMPARE(bytes.count("\r\n"), 3 + 2 * 3);
        // Every LF is part of a CR LF: no line break inside a text reached the file.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

        const Contents contents = read(path);
        QCOMPARE(contents.header.count, std::optional<qint16>(3));
        QCOMPARE(contents.pairs.size(), entries.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const WordRecord expected = applyWriterRules(entries.at(i));
            QCOMPARE(contents.pairs.at(i).first, expected.Word);
            QCOMPARE(contents.pairs.at(i).second, expected.Definition);
        }
    }

    void formatTest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("current");

        // A list whose first field is a number is in the current format, whatever numbers follow.
        QTest::newRow("first_line_11") << QByteArray("11\r\n120\r\n0\r\n") << true;
        QTest::newRow("signed_decimal_with_blanks") << QByteArray("  -3.5 \r\n") << true;
        QTest::newRow("after_blank_lines") << QByteArray("\r\n\r\n4\r\n") << true;
        // The number may be quoted and still counts as a number.
        QTest::newRow("quoted_number") << QByteArray("\"7\"\r\n") << true;
        QTest::newRow("first_field_a_word") << QByteArray("\"fig\"\r\n\"fruit\"\r\n") << false;
        QTest::newRow("old_record") << fixture("old_two_records.DAT") << false;
        // Exponent notation is not accepted as a number, so this is no current list.
        QTest::newRow("exponent") << QByteArray("1e3\r\n") << false;
        // An empty file is not in the current format.
        QTest::newRow("zero_bytes") << QByteArray() << false;
    }
    void formatTest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, current);
        TestFolders folders;
        // folders.write returns the path of the written file, which isCurrentFormat reads.
        QCOMPARE(isCurrentFormat(folders.write(u"LIST.DAT"_s, bytes)), current);
    }

    // Every reader tells a list, a plausible old list and anything else apart the same way.
    void listKinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");

        const int list = int(ListKind::WordList);
        const int old = int(ListKind::OldList);
        const int none = int(ListKind::NotAList);
        // An old record is a fixed word field of 11 bytes and a definition field of 120, 131
        // bytes, or 133 with CR LF.
        const QByteArray record = QByteArray("apple").leftJustified(11, ' ') + QByteArray("A fruit.").leftJustified(120, ' ');
        QTest::newRow("current_list") << QByteArray("3\r\n9\r\n1\r\n\"fig\"\r\n\"\"\r\n") << list;
        QTest::newRow("utf8_bom_list") << QByteArray("\xEF\xBB\xBF" "3\r\n9\r\n1\r\n\"caf\xC3\xA9\"\r\n\"\"\r\n") << list;
        // An empty file counts as an old list, not as something else.
        QTest::newRow("zero_bytes") << QByteArray() << old;
        QTest::newRow("two_old_records") << fixture("old_two_records.DAT") << old;
        QTest::newRow("old_record_any_unused_bytes") << record + QByteArray("\0\x01", 2) << old;
        // A last record is accepted when at least half of 133 bytes are present: 67 bytes pass,
        // and the 66 of the next row are too few.
        QTest::newRow("last_record_of_half_a_record") << record + "\r\n" + QByteArray(67, 'x') << old;
        QTest::newRow("less_than_half_a_record") << QByteArray(66, 'x') << none;
        QTest::newRow("text_file") << QByteArray("Dear parents,\r\nthe school trip is on Friday. Please bring a packed lunch, "
                                                "a rain coat and sturdy shoes. Thank you!\r\nMrs Miller\r\n") << none;
        QTest::newRow("spreadsheet_export") << QByteArray("word;definition\r\n").repeated(10) << none;
        QTest::newRow("binary_file") << QByteArray("\x7F" "ELF\x02\x01\x01").leftJustified(300, '\0') << none;
        // A tab inside an old record's field makes it no list at all.
        QTest::newRow("tab_in_an_old_field") << QByteArray(record).replace(3, 1, "\t") + "\r\n" << none;
        QTest::newRow("byte_no_text_holds") << QByteArray(record).replace(3, 1, "\x81") + "\r\n" << none;
        // An old record after a UTF-8 byte order mark is no list in either form.
        QTest::newRow("utf8_bom_text") << QByteArray("\xEF\xBB\xBF").append(record) + "\r\n" << none;
    }
    void listKinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QCOMPARE(int(listKind(bytes)), kind);
    }

    void utf8ByteOrderMarkListIsReadAsUtf8()
    {
        const QByteArray bytes("\xEF\xBB\xBF" "4\r\n20\r\n2\r\n\"caf\xC3\xA9\"\r\n\"Coffee \xE2\x82\xAC 2\"\r\n\"\xC3\x9F\"\r\n\"\"\r\n");
        const Contents contents = parse(bytes);
        QCOMPARE(contents.header.longestWord, std::optional<qint16>(4));
        QCOMPARE(contents.pairs, (QList<std::pair<QString, QString>>{{u"caf\u00E9"_s, u"Coffee \u20AC 2"_s}, {u"\u00DF"_s, QString()}}));
        const ListTable table = readListTable(bytes);
        // The game's table holds the decoded entry, with the third member false.
        QCOMPARE(table.table.first(), entry(u"caf\u00E9"_s, u"Coffee \u20AC 2"_s));
        QCOMPARE(table.items.size(), 2);
        QCOMPARE(table.items.at(1).text, u"\u00DF"_s);
    }

    // Only regular files are read, and none larger than a list can be; what is refused
    // is refused at once, without waiting for a writer or filling memory.
    void readerRefusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");

        QTest::newRow("fifo_without_writer") << u"fifo"_s << u"is not a regular file"_s;
        QTest::newRow("character_device") << u"/dev/zero"_s << u"is not a regular file"_s;
        QTest::newRow("folder") << u"folder"_s << u"is a folder"_s;
        QTest::newRow("larger_than_any_list") << u"large"_s << u"at most 2147614738 bytes"_s;
    }
    void readerRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);

        TestFolders folders;
        QString path = folders.file(u"LIST.DAT"_s);
        if (kind == u"fifo"_s) {
            // Opening a fifo for reading waits for a writer; none ever comes here.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == u"folder"_s) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == u"large"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 32767 entries of two 32767-character texts in quotes with CR LF, under three
            // numbers of six characters and CR LF, and one byte more. Sparse: it takes no
            // room on the disk.
            QVERIFY(file.resize(2147614738 + 1));
        } else {
            // Any other kind is a path used as it stands, here a character device.
            path = kind;
        }
        // The read runs under a Watchdog, since a refusal that waited for the fifo's writer or
        // read /dev/zero on would not end.
        Watchdog watchdog(20);
        try {
            readBytes(path);
            QFAIL("read");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
            // The description must name the path first, then the reason the row expects.
            QVERIFY2(failure.description().startsWith(path), qPrintable(failure.description()));
            QVERIFY2(failure.description().contains(message), qPrintable(failure.description()));
        }
    }

    // A file larger than a list's start is looked at from its start: what its first
    // lines show to be no list is refused from them, however large it is, and a list or
    // an old list is read whole.
    void largeFileIsJudgedFromItsStart_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("readWhole");

        const int list = int(ListKind::WordList);
        const int old = int(ListKind::OldList);
        const int none = int(ListKind::NotAList);
        // 2 << 30 is 2147483648 bytes; the zeros come from resize, not from bytes written.
        const qint64 twoGigabytes = qint64(2) << 30;
        const QByteArray letter = "Dear parents,\r\nthe trip is on Friday; please bring a packed lunch.\r\n";
        const QByteArray entry = "\"heron\"\r\n\"A wading bird with long legs.\"\r\n";
        // Sparse: a file of zeros takes no room on the disk.
        QTest::newRow("zeros_two_gigabytes") << QByteArray() << twoGigabytes << none << false;
        QTest::newRow("letter_then_zeros") << letter << twoGigabytes << none << false;
        // With a size of 0 the file is left as written, here 20000 lines.
        QTest::newRow("spreadsheet_export") << QByteArray("word;definition\r\n").repeated(20000) << qint64(0) << none
                                            << false;
        // A header of 9000 entries followed by 9000 entries, larger than the head that is looked
        // at, is read whole.
        QTest::newRow("list_beyond_its_start") << QByteArray(QByteArray("5\r\n28\r\n9000\r\n") + entry.repeated(9000))
                                               << qint64(0) << list << true;
        QTest::newRow("old_list_beyond_its_start")
            << QByteArray(QByteArray("heron").leftJustified(11, ' ') + QByteArray("A bird.").leftJustified(120, ' ') + "\r\n")
                   .repeated(1000)
            << qint64(0) << old << true;
    }
    void largeFileIsJudgedFromItsStart()
    {
        QFETCH(QByteArray, start);
        QFETCH(qint64, size);
        QFETCH(int, kind);
        QFETCH(bool, readWhole);

        TestFolders folders;
        const QString path = folders.write(u"LIST.DAT"_s, start);
        if (size > 0) {
            QFile file(path);
            QVERIFY(file.resize(size));
        }
        const qint64 fileSize = QFileInfo(path).size();
        // Every row's file must be larger than listHeadBytes, so judging from the start is what is
        // tested.
        QVERIFY(fileSize > listHeadBytes);

        Watchdog watchdog;
        const QByteArray bytes = readBytes(path);
        QCOMPARE(int(listKind(bytes)), kind);
        // A list is read whole; anything else stops after listHeadBytes.
        QCOMPARE(bytes.size(), readWhole ? fileSize : listHeadBytes);

        // Standard input, as the tool reads it, stops at the same place.
        QBuffer input;
        // Short starts are padded with zeros to four heads, so the stream too has more than a head
        // to read and must stop itself.
        input.setData(start.size() > listHeadBytes ? start : start.leftJustified(listHeadBytes * 4, '\0'));
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray streamed = readListStream(input, u"standard input"_s);
        QCOMPARE(int(listKind(streamed)), kind);
        QCOMPARE(streamed.size(), readWhole ? input.size() : listHeadBytes);
    }

    // An old list cannot hold more records than a list holds entries: such a file is
    // refused by its size, before it is read.
    void oldListOfMoreRecordsThanAListHoldsIsRefusedUnread()
    {
        TestFolders folders;
        // The file starts with a head of plain bytes that is not a current list and grows to 133 ×
        // 40000 bytes, 40000 old records of 133 bytes each.
        const QString path = folders.write(u"OLD.DAT"_s, QByteArray(listHeadBytes, 'x'));
        QFile file(path);
        QVERIFY(file.resize(qint64(133) * 40000));
        try {
            readBytes(path);
            QFAIL("read");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), 6);
            // The refusal names the number of records the size makes, 40000.
            QVERIFY2(failure.description().contains(u"holds 40000 records"_s), qPrintable(failure.description()));
        }
    }

    // A list read a block at a time gives the pairs parse() gives, however its lines and
    // fields fall across blocks: lines longer than a block, empty fields after commas at
    // line ends, blank lines, a byte order mark.
    void streamReadsThePairsParseReads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray manyOnALine("3\r\n9\r\n30000\r\n");
        // One line of 60000 fields: every seventh a quoted text with commas and junk after it,
        // every fifth else empty, the rest a 24-byte word.
        for (int i = 0; i < 60000; ++i)
            manyOnALine += i % 7 == 0 ? "\"a,b,c,d,e,f,g,h,i\"  junk," : i % 5 == 0 ? "," : "wordwordwordwordwordword,";
        // The line ends with a field, a comma at the line end, then one more field on the next
        // line.
        manyOnALine += "\r\n\"last\",\r\n\"after\"\r\n";
        QTest::newRow("fields_on_a_line_longer_than_a_block") << manyOnALine;
        QByteArray lines("\xEF\xBB\xBF" "5\r\n9\r\n2\r\n");
        const QByteArray turtle("\xC5\xBC\xC3\xB3\xC5\x82w");
        for (int i = 0; i < 30000; ++i) {
            // The lines mix every line end: trailing commas, blank lines, a lone CR after a quoted
            // field and LF after unquoted ones, after a byte order mark.
            if (i % 3 == 0)
                lines += "\"" + turtle.repeated(8) + "\",\r\n";
            else if (i % 3 == 1)
                lines += "\r\n  \n\"" + QByteArray(40, 'x') + "\"\r";
            else
                lines += QByteArray(40, 'y') + "\n";
        }
        QTest::newRow("utf8_lines_with_every_line_end") << lines;
    }

    void streamReadsThePairsParseReads()
    {
        QFETCH(QByteArray, bytes);
        const Contents parsed = parse(bytes);
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // ListStream reads the device in blocks; readHeader must come before readPair.
        ListStream stream(device, u"LIST"_s);
        const Header header = stream.readHeader();
        QCOMPARE(header.count, parsed.header.count);
        QList<std::pair<QString, QString>> pairs;
        // readPair gives an empty optional once no pair is left.
        while (auto pair = stream.readPair())
            pairs.append(*pair);
        QCOMPARE(pairs.size(), parsed.pairs.size());
        QVERIFY(pairs == parsed.pairs);
    }

    // Writer and reader hold to one limit of size: a list one byte past it is refused by
    // both, the old file kept; one at it is written and read back.
    void writerAndReaderShareOneLimitOfSize_data()
    {
        QTest::addColumn<qint64>("slack");
        QTest::newRow("at_the_limit") << qint64(0);
        QTest::newRow("one_byte_past_it") << qint64(-1);
    }

    void writerAndReaderShareOneLimitOfSize()
    {
        QFETCH(qint64, slack);
        TestFolders folders;
        const QString path = folders.write(u"LIST.DAT"_s, "old");
        // Characters that take three bytes each in UTF-8: a list of 40 of them per text.
        const QString text(40, QChar(u'\u732B'));
        const QList<WordRecord> entries{entry(text, text), entry(text + u"x"_s, text)};
        const QByteArray bytes = serialize(headerFor(entries), entries);
        QVERIFY(bytes.size() > 2 * 4 * 40);
        // The limit is set to this list's own size plus slack: 0 fits exactly, -1 leaves the list
        // one byte over.
        const LowerListSizeLimit limit(bytes.size() + slack);
        const bool fits = slack >= 0;
        QCOMPARE(fitsInList(bytes.size()), fits);
        try {
            write(path, headerFor(entries), entries);
            QVERIFY(fits);
            QCOMPARE(read(path).pairs.size(), 2);
        } catch (const Failure &failure) {
            QVERIFY2(!fits, qPrintable(failure.description()));
            QVERIFY2(failure.description().contains(u"nothing was written"_s), qPrintable(failure.description()));
            // The refused write must leave the earlier contents, old, untouched.
            QCOMPARE(folders.read(u"LIST.DAT"_s), QByteArray("old"));
        }
        // The reader refuses the same bytes by the same limit.
        folders.write(u"SAME.DAT"_s, bytes);
        try {
            readBytes(folders.file(u"SAME.DAT"_s));
            QVERIFY(fits);
        } catch (const Failure &failure) {
            QVERIFY(!fits);
            QVERIFY2(failure.description().contains(u"too large"_s), qPrintable(failure.description()));
        }
    }

    // A text is written only when its field is one a reader takes: the longest is
    // written and read back whole, one byte more is refused and nothing is written.
    void writerAndReaderShareOneLimitOfAField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        // U+1F422 is four bytes in UTF-8 and two UTF-16 units.
        const QString turtle = u"\U0001F422"_s; // four bytes, two units
        QTest::newRow("longest_field") << turtle.repeated(largestFieldBytes / 4) << true;
        // One ASCII letter more takes the field one byte past the longest one accepted.
        QTest::newRow("one_byte_more") << turtle.repeated(largestFieldBytes / 4) + u'a' << false;
        // 32767 e's take one byte each in Windows-1252.
        QTest::newRow("longest_in_windows_1252") << QString(32767, u'e') << true;
    }

    void writerAndReaderShareOneLimitOfAField()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        TestFolders folders;
        const QString path = folders.write(u"LIST.DAT"_s, "old");
        const QList<WordRecord> entries{entry(u"cat"_s, text), entry(u"dog"_s, u"d"_s)};
        try {
            write(path, headerFor(entries), entries);
            QVERIFY(fits);
        } catch (const Failure &failure) {
            QVERIFY2(!fits, qPrintable(failure.description()));
            // The text too long is the first entry's definition, named Entry 1 in the message.
            QVERIFY2(failure.description().contains(u"Entry 1 cannot be saved"_s), qPrintable(failure.description()));
            QCOMPARE(folders.read(u"LIST.DAT"_s), QByteArray("old"));
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ListStream stream(file, path);
        stream.readHeader();
        // The first pair is read back through ListStream, as a reader would, and its definition
        // must be the whole text.
        const auto first = stream.readPair();
        QVERIFY(first);
        QCOMPARE(first->second, text);
    }

    // The real limit: every Windows-1252 list the header can describe fits, and so does
    // a UTF-8 list of short texts; 21900 entries of 32767 characters of three bytes each
    // (2.15 GB) do not, and are refused when written, not when read again.
    void theLimitOfSizeHoldsEveryListOfOneByteCharacters()
    {
        // Each header number at its longest, 32767, is 7 bytes with CR LF: 21 bytes for three.
        const qint64 header = 3 * qint64(sizeof("32767\r\n") - 1);
        // An entry with both texts at 32767 one-byte characters, each with two quotes and CR LF: 2
        // × 32771 = 65542 bytes.
        const qint64 longestEntry = 2 * (32767 + qint64(sizeof("\"\"\r\n") - 1));
        QVERIFY(fitsInList(header + 32767 * longestEntry));
        // Three bytes of byte order mark, then 32767 entries each of two 1000-character texts of
        // three bytes with quotes and CR LF.
        QVERIFY(fitsInList(3 + header + qint64(32767) * 2 * (3 * 1000 + 4)));
        // 21900 × (98305 + 5) = 2152989000 bytes of entries, plus 24 for mark and header,
        // 2152989024: past the limit.
        const qint64 cjk = 3 + header + qint64(21900) * ((3 * 32767 + 4) + (1 + 4));
        QVERIFY(cjk > 2150000000);
        QVERIFY(!fitsInList(cjk));
        // With no lower limit set, the limit in force is largestListBytes.
        QCOMPARE(listSizeLimit(), largestListBytes);
    }

    void readerTellsAMissingFolderFromAMissingFile()
    {
        TestFolders folders;
        // Gives the failure number of a read, or 0 when the read succeeds.
        const auto numberOf = [](const QString &path) {
            try {
                readBytes(path);
            } catch (const Failure &failure) {
                return failure.number();
            }
            return 0;
        };
        QCOMPARE(numberOf(folders.file(u"NONE.DAT"_s)), int(Failure::FileNotFound));
        // A file missing from a folder that exists, and a path whose folder is missing, must fail
        // with different numbers.
        QCOMPARE(numberOf(folders.file(u"no folder/NONE.DAT"_s)), int(Failure::PathNotFound));
    }

    void writerRefusesATargetThatIsNoRegularFile()
    {
        TestFolders folders;
        const QString fifo = folders.file(u"PIPE.DAT"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a fifo for writing waits for a reader; the Watchdog is held across the write,
        // which must be refused before that.
        Watchdog watchdog(20);
        try {
            writeBytes(fifo, "11\r\n120\r\n0\r\n");
            QFAIL("written");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), int(Failure::InvalidFileFormat));
            QVERIFY2(failure.description().contains(u"nothing was written"_s), qPrintable(failure.description()));
        }
        QT_STATBUF status;
        QCOMPARE(QT_STAT(QFile::encodeName(fifo).constData(), &status), 0);
        // The fifo must still be a fifo after the refusal, not replaced by a regular file.
        QVERIFY(S_ISFIFO(status.st_mode));
        // QDir::System is needed to list the fifo; it must be the only entry, so no temporary file
        // is left in the folder.
        QCOMPARE(QDir(folders.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{u"PIPE.DAT"_s});
    }

    void writerKeepsTheOwnerAndPermissionsOfTheFileItReplaces()
    {
        TestFolders folders;
        const QString path = folders.write(u"LIST.DAT"_s, "old");
        const QByteArray name = QFile::encodeName(path);
        QCOMPARE(chmod(name.constData(), 0640), 0);
        // Only the superuser can give a file another owner, so the owner check runs only as root.
        const bool asRoot = geteuid() == 0;
        if (asRoot)
            QCOMPARE(chown(name.constData(), 65534, 65534), 0);

        writeBytes(path, "11\r\n120\r\n0\r\n");

        QT_STATBUF status;
        QCOMPARE(QT_STAT(name.constData(), &status), 0);
        // The replaced file keeps 0640 rather than the mode a new file would get.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        if (asRoot) {
            QCOMPARE(status.st_uid, uid_t(65534));
            QCOMPARE(status.st_gid, gid_t(65534));
        }
        // The new contents are in place under the old owner and mode.
        QCOMPARE(folders.read(u"LIST.DAT"_s), QByteArray("11\r\n120\r\n0\r\n"));
    }

    // A failed write is described by the system's own reason, not by a generic one.
    void failedWriteNamesTheSystemsReason()
    {
        TestFolders folders;
        const QString path = folders.write(u"LIST.DAT"_s, "old");
        // A limit of 64 bytes on file size; the write of 1000 bytes is expected to fail with
        // EFBIG.
        FileSizeLimit limit(64);
        QVERIFY(limit.isActive());
        try {
            writeBytes(path, QByteArray(1000, 'x'));
            QFAIL("written");
        } catch (const Failure &failure) {
            // The message must carry the system's text for EFBIG and no generic unknown error.
            QVERIFY2(failure.description().contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(failure.description()));
            QVERIFY2(!failure.description().contains(u"Unknown error"_s), qPrintable(failure.description()));
        }
    }

    void formatTestOfMissingFileFailsAsNotFound()
    {
        TestFolders folders;
        try {
            // isCurrentFormat reads the file, so a missing one fails instead of giving false.
            isCurrentFormat(folders.file(u"NONE.DAT"_s));
            QFAIL("no failure");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), int(Failure::FileNotFound));
        }
    }

    void failedWriteLeavesThePreviousFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<int>("entryCount");
        QTest::addColumn<int>("sizeLimit");
        // A small file is written in one go at the end, a large one part by part on the way.
        QTest::newRow("disk_full_small_file") << false << 3 << 100;
        // 2000 entries are written in several parts, so the size limit of 4096 is met while
        // writing, not at the end.
        QTest::newRow("disk_full_large_file") << false << 2000 << 4096;
        // The read-only folder needs no size limit, so the 0 is never used.
        QTest::newRow("folder_read_only") << true << 3 << 0;
    }
    void failedWriteLeavesThePreviousFile()
    {
        QFETCH(bool, readOnlyFolder);
        QFETCH(int, entryCount);
        QFETCH(int, sizeLimit);
        // The superuser can still write into the folder, so the failure this row needs would not
        // happen.
        if (readOnlyFolder && geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");

        TestFolders folders;
        const QByteArray previous = fixture("fig_yew.DAT");
        const QString path = folders.write(u"LIST.DAT"_s, previous);
        QList<WordRecord> entries;
        for (int i = 0; i < entryCount; ++i)
            entries.append(entry(u"word%1"_s.arg(i), u"A definition long enough to fill the disk."_s));

        bool failed = false;
        {
            // The folder's permissions are saved so they can be given back after the write.
            const QFile::Permissions permissions = QFile::permissions(folders.programFolder());
            // The limit is optional so it can be lifted with reset before the files are read back
            // below.
            std::optional<FileSizeLimit> limit;
            if (readOnlyFolder)
                QFile::setPermissions(folders.programFolder(), QFile::ReadOwner | QFile::ExeOwner);
            else
                limit.emplace(sizeLimit);
            // A size limit that could not be set would let the write succeed; the row is then not
            // tested.
            QVERIFY(readOnlyFolder || limit->isActive());
            try {
                write(path, headerFor(entries), entries);
            } catch (const Failure &) {
                failed = true;
            }
            limit.reset();
            // Both changes are undone before the checks below, which read the folder and its list.
            QFile::setPermissions(folders.programFolder(), permissions);
        }
        QVERIFY(failed);
        QCOMPARE(folders.read(u"LIST.DAT"_s), previous);
        // Only LIST.DAT is left: a failed write leaves no partial or temporary file beside it.
        QCOMPARE(QDir(folders.programFolder()).entryList(QDir::Files), QStringList{u"LIST.DAT"_s});
    }

    void writeIntoAFileAsFolderFails()
    {
        TestFolders folders;
        const QString notAFolder = folders.write(u"FILE"_s, "x");
        // FILE is a regular file, so a path under it cannot be written, and FILE itself stays
        // unchanged.
        QVERIFY_THROWS_EXCEPTION(Failure, write(notAFolder + u"/LIST.DAT"_s, WriteHeader{}, {}));
        QCOMPARE(folders.read(u"FILE"_s), QByteArray("x"));
    }

    // A list box as a load leaves it: each item the trimmed word of its entry.
    static void fillBox(WordListModel &box, const QList<WordRecord> &table)
    {
        // Each item holds the trimmed word and the index of its entry in the table, blank words
        // included.
        QList<WordListModel::Item> items;
        for (int i = 0; i < table.size(); ++i)
            items.append({trimSpaces(table.at(i).Word), i});
        box.setItems(items);
    }

    void savedPositions_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("alphabetical");
        QTest::addColumn<QList<int>>("entryOrder");

        // pear, apple, fig in alphabetical order are apple (1), fig (2), pear (0); in entry order
        // they stay 0, 1, 2.
        QTest::newRow("pear_apple_fig") << QStringList{u"pear"_s, u"apple"_s, u"fig"_s} << QList<int>{1, 2, 0}
                                        << QList<int>{0, 1, 2};
        QTest::newRow("case_ignored") << QStringList{u"pear"_s, u"Apple"_s, u"banana"_s} << QList<int>{1, 2, 0}
                                      << QList<int>{0, 1, 2};
        // The box lists all five words, but savedPositions drops the blank ones: only positions 0,
        // 2 and 4 are saved.
        QTest::newRow("blank_words_left_out") << QStringList{u"pear"_s, u"   "_s, u"fig"_s, QString(), u" apple "_s}
                                              << QList<int>{4, 2, 0} << QList<int>{0, 2, 4};
        QTest::newRow("only_blank_words") << QStringList{u" "_s, QString()} << QList<int>() << QList<int>();
        QTest::newRow("empty") << QStringList() << QList<int>() << QList<int>();
    }
    void savedPositions()
    {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, alphabetical);
        QFETCH(QList<int>, entryOrder);
        QList<WordRecord> table;
        for (const QString &word : words)
            table.append(entry(word, u"definition"_s));
        WordListModel box;
        fillBox(box, table);

        QCOMPARE(WordListFormat::savedPositions(box, table, SaveOrder::Alphabetical), alphabetical);
        QCOMPARE(WordListFormat::savedPositions(box, table, SaveOrder::Entry), entryOrder);
    }

    // The box decides the order: the texts of its items (not the table's words), its
    // own order for an entry-order save, and only the entries it lists.
    void savedPositionsFollowTheBox()
    {
        const QList<WordRecord> table{entry(u"pear"_s, {}), entry(u"apple"_s, {}), entry(u"fig"_s, {}),
                                      entry(u"kiwi"_s, {})};
        WordListModel box;
        // Items name table positions; 7 is past the table and -1 before it, so lost and gone are
        // left out.
        box.setItems({{u"zucchini"_s, 1}, {u"fig"_s, 2}, {u"pear"_s, 0}, {u"lost"_s, 7}, {u"gone"_s, -1}});
        // Sorted by the box's texts, fig (2), pear (0), zucchini (1): zucchini is the text, not
        // apple, the word at position 1.
        QCOMPARE(WordListFormat::savedPositions(box, table, SaveOrder::Alphabetical), (QList<int>{2, 0, 1}));
        // Entry order is the box's own order, 1, 2, 0, not the table's.
        QCOMPARE(WordListFormat::savedPositions(box, table, SaveOrder::Entry), (QList<int>{1, 2, 0}));
    }

    // Alphabetical order is the language's, not the character codes': an accented
    // letter sorts with its plain letter, each alphabet in its own order and with its own
    // letters; case is ignored and equal words keep their order.
    void alphabeticalOrderFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("order");

        QTest::newRow("pear_apple_fig") << u"en"_s << QStringList{u"pear"_s, u"apple"_s, u"fig"_s} << QList<int>{1, 2, 0};
        QTest::newRow("case_ignored") << u"en"_s << QStringList{u"pear"_s, u"Apple"_s, u"banana"_s} << QList<int>{1, 2, 0};
        // b, A, a, B, a: the three a's come first in list order, 1, 2, 4, then the b's, 0 and 3.
        QTest::newRow("equal_words_keep_their_order")
            << u"en"_s << QStringList{u"b"_s, u"A"_s, u"a"_s, u"B"_s, u"a"_s} << QList<int>{1, 2, 4, 0, 3};
        QTest::newRow("eclair_among_the_e_words")
            << u"en"_s << QStringList{u"zebra"_s, u"\u00e9clair"_s, u"apple"_s, u"Eagle"_s, u"egg"_s} << QList<int>{2, 3, 1, 4, 0};
        // The accented résumé comes after the plain resume but before Resumes, which differs in
        // its letters.
        QTest::newRow("accent_only_after_the_plain_word")
            << u"en"_s << QStringList{u"r\u00e9sum\u00e9"_s, u"resume"_s, u"Resumes"_s} << QList<int>{1, 0, 2};
        // The space and the hyphen sort before letters, so ice cream, ice-cold, icecap; the digits
        // come first of all.
        QTest::newRow("spaces_and_signs_before_letters")
            << u"en"_s << QStringList{u"icecap"_s, u"ice-cold"_s, u"ice cream"_s, u"42"_s} << QList<int>{3, 2, 1, 0};
        QTest::newRow("german_umlaut_with_its_letter")
            << u"de"_s << QStringList{u"Zug"_s, u"\u00c4pfel"_s, u"Bad"_s, u"Apfel"_s} << QList<int>{3, 1, 2, 0};
        // In Swedish å comes after z, so åsna follows zebra and ödla comes last.
        QTest::newRow("swedish_a_ring_after_z")
            << u"sv"_s << QStringList{u"\u00f6dla"_s, u"apa"_s, u"\u00e5sna"_s, u"zebra"_s} << QList<int>{1, 3, 2, 0};
        // In Czech ch is a letter of its own after h, so chata follows hrad; cukr comes first.
        QTest::newRow("czech_ch_after_h")
            << u"cs"_s << QStringList{u"ihned"_s, u"chata"_s, u"hrad"_s, u"cukr"_s} << QList<int>{3, 2, 1, 0};
        QTest::newRow("polish_l_stroke_after_l")
            << u"pl"_s << QStringList{u"\u017caba"_s, u"\u0142\u00f3d\u017a"_s, u"zebra"_s, u"lody"_s, u"mak"_s}
            << QList<int>{3, 1, 4, 2, 0};
        QTest::newRow("greek_in_its_order")
            << u"el"_s << QStringList{u"\u03c9\u03bc\u03ad\u03b3\u03b1"_s, u"\u03b2\u03ae\u03c4\u03b1"_s,
                                      u"\u0386\u03bb\u03c6\u03b1"_s, u"\u03b3\u03ac\u03bc\u03bc\u03b1"_s}
            << QList<int>{2, 1, 3, 0};
        QTest::newRow("russian_yo_with_ye")
            << u"ru"_s << QStringList{u"\u0436\u0443\u043a"_s, u"\u0451\u0436"_s, u"\u0430\u0440\u0431\u0443\u0437"_s, u"\u0435\u043b\u044c"_s}
            << QList<int>{2, 1, 3, 0};
        // In Turkish the dotless ı comes before i, so ılık precedes ikna.
        QTest::newRow("turkish_dotless_i_first")
            << u"tr"_s << QStringList{u"ikna"_s, u"\u0131l\u0131k"_s, u"hal"_s} << QList<int>{2, 1, 0};
        QTest::newRow("empty") << u"en"_s << QStringList() << QList<int>();
    }
    void alphabeticalOrderFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, words);
        QFETCH(QList<int>, order);
        // alphabeticalOrder takes views of the words and gives the indices in sorted order.
        QList<QStringView> views(words.cbegin(), words.cend());
        QCOMPARE(WordListFormat::alphabeticalOrder(views, QLocale(locale)), order);
    }

    // The user's language orders the lists; where that is the C locale, English does.
    void alphabeticalOrderTakesTheUsersLanguage()
    {
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        // Under the C locale the collation takes English.
        QCOMPARE(collationLocale().language(), QLocale::English);
        // Under English, éclair sorts with the e's, before zebra.
        QCOMPARE(WordListFormat::alphabeticalOrder(QStringList{u"zebra"_s, u"\u00e9clair"_s}), (QList<int>{1, 0}));
        QLocale::setDefault(QLocale(u"sv"_s));
        QCOMPARE(WordListFormat::alphabeticalOrder(QStringList{u"\u00e5sna"_s, u"zebra"_s}), (QList<int>{1, 0}));
        // Under Swedish, the default now, åsna comes after zebra.
        QCOMPARE(WordListFormat::compareAlphabetically(u"\u00e5sna", u"zebra"), 1);
        QLocale::setDefault(before);
    }

    // The order is QCollator's, ignoring case, equal words in their list order: for words
    // of many scripts in many languages, with letters that sort as two, contractions,
    // marks, signs, and characters beyond 16 bits, in lists of all kinds of mixes.
    void alphabeticalOrderIsTheCollatorsOwn_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en", "de", "sv", "da", "cs", "es", "pl", "tr", "el", "ru", "fr_CA", "lt", "hu"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }
    void alphabeticalOrderIsTheCollatorsOwn()
    {
        QFETCH(QString, locale);
        // Pieces of Latin, Greek, Cyrillic and Han, marks, signs, contractions, characters beyond
        // 16 bits and a lone surrogate.
        const QStringList pieces{
            u"a"_s, u"A"_s, u"b"_s, u"c"_s, u"h"_s, u"l"_s, u"z"_s, u"Z"_s, u"0"_s, u" "_s, u"'"_s, u"-"_s,
            u"\u00e9"_s, u"\u00c9"_s, u"\u00e5"_s, u"\u00e4"_s, u"\u00f6"_s, u"\u00df"_s, u"ss"_s, u"\u00e6"_s, u"\u0142"_s,
            u"\u017c"_s, u"\u0131"_s, u"\u0130"_s, u"i"_s, u"\u03c3"_s, u"\u03c2"_s, u"\u03a3"_s, u"\u03ac"_s,
            u"\u0436"_s, u"\u0451"_s, u"\u0435"_s, u"e\u0301"_s, u"\u0301"_s, u"\u4e2d"_s, u"\U0001F600"_s,
            u"\U00010400"_s, u"ch"_s, u"aa"_s, u"l\u00b7"_s, u"dzs"_s, u"y"_s, QString(QChar(0xD801)),
        };
        std::mt19937 random(4711);
        std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
        std::uniform_int_distribution<int> length(0, 6);
        // Lists of words of Latin letters only, Latin with Greek and Cyrillic (which some
        // languages put first), and of everything.
        const QList<qsizetype> alphabets{13, 33, pieces.size()};
        for (const qsizetype alphabet : alphabets) {
            std::uniform_int_distribution<qsizetype> limited(0, alphabet - 1);
            QStringList words;
            for (int i = 0; i < 1500; ++i) {
                // Two of every three words start with Abc or aB, so many words share a start and
                // differ only in case or later pieces.
                QString word = (i % 3 == 0) ? u"Abc"_s : (i % 3 == 1 ? u"aB"_s : QString());
                for (int n = length(random); n > 0; --n)
                    word += pieces.at(limited(random));
                words.append(word);
            }
            const QList<QStringView> views(words.cbegin(), words.cend());
            const QList<int> order = WordListFormat::alphabeticalOrder(views, QLocale(locale));
            // The order must be a permutation of the indices: each word placed once.
            QCOMPARE(order.size(), words.size());
            QList<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < sorted.size(); ++i)
                QCOMPARE(sorted.at(i), i);
            QCollator collator{QLocale(locale)};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            for (int i = 1; i < order.size(); ++i) {
                const QString &before = words.at(order.at(i - 1));
                const QString &after = words.at(order.at(i));
                const int compared = collator.compare(before, after);
                // Each word must come before the next by the case-insensitive QCollator, or equal
                // to it with the smaller index, so equal words keep their list order.
                QVERIFY2(compared < 0 || (compared == 0 && order.at(i - 1) < order.at(i)),
                         qPrintable(u"%1 (%2) before %3 (%4)"_s.arg(before).arg(order.at(i - 1)).arg(after).arg(order.at(i))));
            }
        }
    }

    // The editor's search compares one word with many by the table where it can: it
    // gives the sign compareAlphabetically() gives, for words of every kind above, in
    // each language (the user's, as the search takes it).
    void alphabeticalSearchComparesAsTheCollationDoes_data() { alphabeticalOrderIsTheCollatorsOwn_data(); }
    void alphabeticalSearchComparesAsTheCollationDoes()
    {
        QFETCH(QString, locale);
        const QLocale before;
        // The search takes the default locale, so each row sets it; it is set back at the end.
        QLocale::setDefault(QLocale(locale));
        const QStringList pieces{u"a"_s, u"A"_s, u"b"_s, u"c"_s, u"h"_s, u"z"_s, u"0"_s, u" "_s, u"-"_s, u"\u00e9"_s,
                                 u"\u00c9"_s, u"\u00e5"_s, u"\u00e4"_s, u"\u00f6"_s, u"\u00df"_s, u"ss"_s, u"\u0142"_s,
                                 u"\u0131"_s, u"\u0130"_s, u"i"_s, u"\u03c3"_s, u"\u03c2"_s, u"\u0436"_s, u"\u0451"_s,
                                 u"e\u0301"_s, u"\u4e2d"_s, u"\U0001F600"_s, u"ch"_s, u"aa"_s, u"dzs"_s, u"y"_s};
        std::mt19937 random(815);
        std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
        std::uniform_int_distribution<int> length(0, 6);
        QStringList words;
        for (int i = 0; i < 300; ++i) {
            // Every other word starts with Abc, so many comparisons go past a shared start.
            QString word = (i % 2 == 0) ? u"Abc"_s : QString();
            for (int n = length(random); n > 0; --n)
                word += pieces.at(piece(random));
            words.append(word);
        }
        // Only the sign of a comparison is compared, not its size.
        const auto sign = [](int order) { return (order > 0) - (order < 0); };
        // The first 60 words are each a target, compared with all 300 words, themselves included.
        for (const QString &target : std::as_const(words).first(60)) {
            WordListFormat::AlphabeticalSearch search(target);
            for (const QString &word : std::as_const(words)) {
                QVERIFY2(sign(search.compareWith(word)) == sign(WordListFormat::compareAlphabetically(target, word)),
                         qPrintable(target + u" / "_s + word));
            }
        }
        QLocale::setDefault(before);
    }

    // The search takes a quick way for words whose letters the table knows (most often
    // plain ASCII) and the collation's full rules for the others. These pairs are where
    // the quick way could give another answer than the language: letters of their own
    // after z, letters made of two, marks, case, scripts put first, digits and signs.
    // Each pair is compared by a first search, which may meet the letters for the first
    // time, and again by a second one, which finds them known and takes the quick way;
    // both give the language's answer, both ways round.
    void alphabeticalSearchAgreesWhereAQuickerOrderCouldDiffer_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("order");

        QTest::newRow("case_ignored") << u"en"_s << u"APPLE"_s << u"apple"_s << 0;
        QTest::newRow("accent_with_its_letter") << u"en"_s << u"\u00e9clair"_s << u"ezra"_s << -1;
        QTest::newRow("accent_after_the_plain_word") << u"en"_s << u"resume"_s << u"R\u00e9sum\u00e9"_s << -1;
        QTest::newRow("combining_accent_as_precomposed") << u"en"_s << u"e\u0301clair"_s << u"\u00c9CLAIR"_s << 0;
        QTest::newRow("sharp_s_as_ss_marked") << u"de"_s << u"Stra\u00dfe"_s << u"STRASSE"_s << 1;
        QTest::newRow("sharp_s_before_sz") << u"de"_s << u"stra\u00dfe"_s << u"strasze"_s << -1;
        QTest::newRow("german_umlaut_with_a") << u"de"_s << u"\u00e4rger"_s << u"azur"_s << -1;
        QTest::newRow("english_dotless_i_is_i") << u"en"_s << u"Isle"_s << u"ile"_s << 1;
        QTest::newRow("turkish_capital_i_is_dotless") << u"tr"_s << u"Isle"_s << u"ile"_s << -1;
        QTest::newRow("turkish_dotted_capital_i") << u"tr"_s << u"\u0130ZM\u0130R"_s << u"izmir"_s << 0;
        QTest::newRow("turkish_dotless_before_dotted") << u"tr"_s << u"\u0131l\u0131k"_s << u"ikna"_s << -1;
        QTest::newRow("greek_final_sigma_as_sigma")
            << u"el"_s << u"\u03c3\u03bf\u03c6\u03bf\u03c2"_s << u"\u03a3\u039f\u03a6\u039f\u03a3"_s << 0;
        QTest::newRow("greek_tonos_after_the_plain_word")
            << u"el"_s << u"\u03a3\u039f\u03a6\u039f\u03a3"_s << u"\u03c3\u03bf\u03c6\u03cc\u03c2"_s << -1;
        QTest::newRow("polish_a_ogonek_after_a") << u"pl"_s << u"\u0105b"_s << u"az"_s << 1;
        QTest::newRow("english_a_ogonek_with_a") << u"en"_s << u"\u0105b"_s << u"az"_s << -1;
        QTest::newRow("swedish_a_ring_after_z") << u"sv"_s << u"\u00e5sna"_s << u"zebra"_s << 1;
        QTest::newRow("swedish_a_umlaut_after_a_ring") << u"sv"_s << u"\u00e4rlig"_s << u"\u00e5sna"_s << 1;
        QTest::newRow("swedish_o_umlaut_last") << u"sv"_s << u"\u00f6ga"_s << u"\u00e4rlig"_s << 1;
        QTest::newRow("swedish_combining_ring_after_z") << u"sv"_s << u"a\u030asna"_s << u"zebra"_s << 1;
        QTest::newRow("danish_aa_after_z") << u"da"_s << u"aabc"_s << u"zebra"_s << 1;
        QTest::newRow("english_aa_is_two_a") << u"en"_s << u"aabc"_s << u"zebra"_s << -1;
        QTest::newRow("czech_ch_after_h") << u"cs"_s << u"chata"_s << u"hrad"_s << 1;
        QTest::newRow("czech_c_h_apart_is_c") << u"cs"_s << u"cukr"_s << u"hrad"_s << -1;
        QTest::newRow("hungarian_cs_after_c") << u"hu"_s << u"csak"_s << u"cukor"_s << 1;
        QTest::newRow("latin_before_greek") << u"en"_s << u"Zebra"_s << u"\u0396\u03ae\u03c4\u03b1"_s << -1;
        QTest::newRow("russian_cyrillic_before_latin") << u"ru"_s << u"\u0436\u0443\u043a"_s << u"apple"_s << -1;
        QTest::newRow("english_latin_before_cyrillic") << u"en"_s << u"\u0436\u0443\u043a"_s << u"apple"_s << 1;
        QTest::newRow("digits_one_by_one") << u"en"_s << u"2b"_s << u"10a"_s << 1;
        QTest::newRow("digits_before_letters") << u"en"_s << u"9"_s << u"a"_s << -1;
        QTest::newRow("longer_word_after") << u"en"_s << u"a1"_s << u"A"_s << 1;
        QTest::newRow("apostrophe_before_letters") << u"en"_s << u"o'clock"_s << u"oclock"_s << -1;
        QTest::newRow("space_before_letters") << u"en"_s << u"ice cream"_s << u"icecap"_s << -1;
        QTest::newRow("symbol_beyond_sixteen_bits_before_letters") << u"en"_s << u"a\U0001F600"_s << u"ab"_s << -1;
    }
    void alphabeticalSearchAgreesWhereAQuickerOrderCouldDiffer()
    {
        QFETCH(QString, locale);
        QFETCH(QString, target);
        QFETCH(QString, word);
        QFETCH(int, order);
        // The guard sets the default locale back when the slot returns, also when a check fails.
        const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        const auto sign = [](int order) { return (order > 0) - (order < 0); };
        // The full collation must give the row's sign before the search is checked against it.
        QCOMPARE(sign(WordListFormat::compareAlphabetically(target, word)), order);
        const auto searchBothWays = [&](const char *time) {
            WordListFormat::AlphabeticalSearch search(target);
            QVERIFY2(sign(search.compareWith(word)) == order, time);
            WordListFormat::AlphabeticalSearch reverse(word);
            // Compared from the other side, the sign must flip.
            QVERIFY2(sign(reverse.compareWith(target)) == -order, time);
        };
        // The first search may meet these letters for the first time.
        searchBothWays("first");
        // The table meets every character of both words alone, as in a list that holds
        // them elsewhere: a pair of letters that begins a contraction is now the only thing
        // that keeps a word off the quick way.
        for (const QChar character : QString(target + word))
            const WordListFormat::AlphabeticalSearch meets(QStringView(&character, 1));
        // The letters are now known, so the search may take its quick way, and the answers must
        // not change.
        searchBothWays("with_every_letter_known");
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestWordListFormat)
#include "tst_wordlistformat.moc"
