/*
 * Checks how the interface language is picked and named, and how the sample word list is found for
 * it. UiLanguage::pick takes the desktop's preferred languages in order, the shipped translations
 * and the player's choice. The table expects a shipped choice to win. Otherwise it expects the
 * first desktop entry that is English or matches a shipped tag, directly or through its base
 * language, and English when nothing matches. The other slots check native language names, which
 * sample list file each language gets from a folder, and that every shipped tag is one QLocale can
 * parse.
 */
#include "languages/uilanguage.h"
#include "shell/samplelist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

using namespace Qt::StringLiterals;

class TestUiLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the desktop preference list in order, the shipped tags, the player's choice
    // (an empty string for none) and the tag expected back.
    void theLanguageIsTheDesktopsUnlessOneWasChosen_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("expected");

        const QStringList deEl{u"de"_s, u"el"_s};
        QTest::addRow("german_desktop") << QStringList{u"de-DE"_s, u"de"_s} << deEl << QString() << u"de"_s;
        QTest::addRow("austrian_german_served_by_german") << QStringList{u"de-AT"_s} << deEl << QString() << u"de"_s;
        QTest::addRow("greek_desktop") << QStringList{u"el-GR"_s} << deEl << QString() << u"el"_s;
        // en-US comes first, so English wins even though de is shipped and listed second: English
        // needs no shipped translation.
        QTest::addRow("english_desktop") << QStringList{u"en-US"_s, u"de"_s} << deEl << QString() << u"en"_s;
        // The C locale names no language, so, like an empty desktop list, it falls back to
        // English.
        QTest::addRow("c_locale") << QStringList{u"C"_s} << deEl << QString() << u"en"_s;
        QTest::addRow("no_desktop_language") << QStringList{} << deEl << QString() << u"en"_s;
        // fr-FR is not shipped and is passed over, so the next desktop entry, de-DE, decides.
        QTest::addRow("unshipped_language_passed_over")
            << QStringList{u"fr-FR"_s, u"de-DE"_s} << deEl << QString() << u"de"_s;
        QTest::addRow("unshipped_language_alone") << QStringList{u"fr-FR"_s} << deEl << QString() << u"en"_s;
        QTest::addRow("nothing_shipped") << QStringList{u"de-DE"_s} << QStringList{} << QString() << u"en"_s;
        // The desktop spells the tag with a dash and the shipped tag with an underscore; the
        // result uses the shipped spelling.
        QTest::addRow("brazilian_portuguese") << QStringList{u"pt-BR"_s} << QStringList{u"pt_BR"_s} << QString()
                                              << u"pt_BR"_s;
        QTest::addRow("chosen_over_desktop") << QStringList{u"de-DE"_s} << deEl << u"el"_s << u"el"_s;
        QTest::addRow("english_chosen_on_german_desktop") << QStringList{u"de-DE"_s} << deEl << u"en"_s << u"en"_s;
        // A choice that is not shipped is ignored and the desktop decides: el-GR gives el.
        QTest::addRow("chosen_but_unshipped") << QStringList{u"el-GR"_s} << deEl << u"fr"_s << u"el"_s;
        // A chosen tag with a dash still matches the underscore form when nothing comes from the
        // desktop.
        QTest::addRow("chosen_with_dash") << QStringList{} << QStringList{u"pt_BR"_s} << u"pt-BR"_s << u"pt_BR"_s;
    }
    void theLanguageIsTheDesktopsUnlessOneWasChosen()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, shipped);
        QFETCH(QString, chosen);
        QFETCH(QString, expected);
        QCOMPARE(UiLanguage::pick(desktop, shipped, chosen), expected);
    }

    void languagesAreNamedInTheirOwnWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addRow("german") << u"de"_s << u"Deutsch"_s;
        // Names are compared as exact strings, so the script and the capital letter both matter.
        QTest::addRow("greek") << u"el"_s << u"Ελληνικά"_s;
        QTest::addRow("brazilian_portuguese") << u"pt_BR"_s << u"Português (Brasil)"_s;
        // A language without a region is named without one.
        QTest::addRow("english") << u"en"_s << u"English"_s;
        QTest::addRow("spanish") << u"es"_s << u"Español"_s;
    }
    void languagesAreNamedInTheirOwnWords()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QCOMPARE(UiLanguage::nativeName(language), name);
    }

    void theSampleListIsTheLanguagesOrElseTheEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::addRow("german") << u"de"_s << u"WORDS-de.DAT"_s;
        QTest::addRow("brazilian_portuguese") << u"pt_BR"_s << u"WORDS-pt_BR.DAT"_s;
        QTest::addRow("english") << u"en"_s << u"WORDS.DAT"_s;
        QTest::addRow("language_without_a_list") << u"fr"_s << u"WORDS.DAT"_s;
    }
    // Only the English, German and Brazilian Portuguese lists exist in the folder, and the result
    // is compared by file name alone. English maps to the unsuffixed WORDS.DAT, and fr, with no
    // file of its own, falls back to it.
    void theSampleListIsTheLanguagesOrElseTheEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        for (const QString &name : {u"WORDS.DAT"_s, u"WORDS-de.DAT"_s, u"WORDS-pt_BR.DAT"_s}) {
            QFile file(folder.filePath(name));
            // Opening for writing creates an empty file; only its existence matters to the lookup.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(QFileInfo(sampleWordListPath(folder.path(), language)).fileName(), expected);
    }

    // QLocale falls back to the C locale for a name it cannot match, so each shipped tag must name
    // a real language. The failure message is the offending tag.
    void everyShippedLanguageIsAKnownTag()
    {
        for (const QString &language : UiLanguage::shipped())
            QVERIFY2(QLocale(language).language() != QLocale::C, qPrintable(language));
    }
};

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
