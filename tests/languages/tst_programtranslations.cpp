/*
 * Tests that ProgramTranslations installs the program's and Qt's translation files for a language
 * and reports which it installed. It also checks that Qt's standard texts come from a file of the
 * program's own when Qt's folder lacks one. Its translators go away with the object, a missing
 * language is reported, and English leaves every text as written. textsOf reads a .ts file into
 * Text records, and translated looks each one up through QCoreApplication::translate, so the
 * English case is checked against every program text.
 */
#include "languages/programtranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One message of a .ts file: its context, source text, disambiguating comment and whether it takes
// plural forms.
struct Text
{
    QString context;
    QString source;
    QString comment;
    bool plural = false;
};

// Every text of a translation file, with its context and comment.
QList<Text> textsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, which englishLeavesEveryTextAsWritten
    // rejects.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Text> texts;
    QXmlStreamReader xml(&file);
    QString context;
    Text text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name element comes before its messages, so every later message takes this
        // context.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // A new message starts a fresh record carrying the current context; numerus="yes"
            // marks it as plural.
            text = Text{context, {}, {}, xml.attributes().value(QLatin1StringView("numerus")) == u"yes"};
        } else if (xml.name() == u"source") {
            text.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
            text.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The translation element follows the source and comment of its message, so the record
            // is complete when it is appended.
            texts << text;
        }
    }
    return texts;
}

QString translated(const Text &text, int n = -1)
{
    // An empty comment is passed as nullptr so messages without a disambiguation match; the
    // default n of -1 means no count.
    return QCoreApplication::translate(text.context.toUtf8().constData(), text.source.toUtf8().constData(),
                                       text.comment.isEmpty() ? nullptr : text.comment.toUtf8().constData(), n);
}

} // namespace

class TestProgramTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void germanLoadsOursAndQtsOwn()
    {
        ProgramTranslations translations(QStringLiteral(FIXTURE_QM_DIR));
        QVERIFY(translations.install(u"de"_s));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Game"), u"&Spiel"_s);
        // Qt's own German is checked only where its file is installed; the program's own text
        // above is checked regardless.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_de.qm"_s))
            QSKIP("Qt's own translations are not installed");
        // Installed files are listed by base name, the program's before Qt's.
        QCOMPARE(translations.installed(), (QStringList{u"hangman_de"_s, u"qtbase_de"_s}));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Ja"_s);
    }

    void greekTakesQtsStandardTextsFromOurFileWhereQtHasNone()
    {
        // A folder without qtbase_el.qm, as Debian's.
        ProgramTranslations translations(QStringLiteral(FIXTURE_QM_DIR));
        // The second argument is a folder without qtbase_el.qm, so the expected list holds only
        // qt_el from the fixture folder.
        translations.install(u"el"_s, QStringLiteral(FIXTURE_QM_DIR) + u"/none"_s);
        QCOMPARE(translations.installed(), QStringList{u"qt_el"_s});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Ναι"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Άκυρο"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"Ό&νομα αρχείου:"_s);
    }

    void translatorsLeaveWithTheObject()
    {
        {
            ProgramTranslations translations(QStringLiteral(FIXTURE_QM_DIR));
            translations.install(u"de"_s);
        }
        // Once the object is out of scope, the source text comes back untranslated.
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Game"), u"&Game"_s);
    }

    void missingLanguageIsToldAndLeavesEnglish()
    {
        ProgramTranslations translations(QStringLiteral(FIXTURE_QM_DIR));
        // The fixture folder has no French file, so install returns false and the text stays in
        // English.
        QVERIFY(!translations.install(u"fr"_s, QStringLiteral(FIXTURE_QM_DIR)));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&Game"), u"&Game"_s);
    }

    // With English, every text of the program is shown exactly as it is written, and a
    // count reads as English counts: the program is what it was before it was translated.
    void englishLeavesEveryTextAsWritten()
    {
        ProgramTranslations translations(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY(translations.install(u"en"_s));
        // The German .ts serves as the list of every text the program asks to translate.
        const QList<Text> texts = textsOf(QStringLiteral(HANGMAN_TS_DIR) + u"/hangman_de.ts"_s);
        QVERIFY(!texts.isEmpty());
        for (const Text &text : texts) {
            // Plural texts are skipped, since their result has the count put in; two counts are
            // checked below instead.
            if (text.plural)
                continue;
            QCOMPARE(translated(text), text.source);
        }
        // Counts of 1 and 3 both read with the English wording, with the number put in place of
        // %n.
        QCOMPARE(QCoreApplication::translate("CustomWordListEditor", " and %n more", nullptr, 1), u" and 1 more"_s);
        QCOMPARE(QCoreApplication::translate("CustomWordListEditor", " and %n more", nullptr, 3), u" and 3 more"_s);
    }
};

QTEST_GUILESS_MAIN(TestProgramTranslations)
#include "tst_programtranslations.moc"
