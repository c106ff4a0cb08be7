/*
 * Tests ReadAloud against a ScriptedSpeaker that records each utterance as "say <language>:
 * <text>" and each interruption as "stop". Letters are looked up in the built-in letter names. The
 * tests cover when speech is started, when it is cut off and when it is queued, both with reading
 * aloud on and with it off. They also cover repeating the last screen, turning blanks in a hint
 * into a spoken word, and following the list's language. spokenLanguage is tested separately: it
 * picks a language from a stored choice or from the letters of the list's words.
 */
#include "speech/letternames.h"
#include "speech/readaloud.h"
#include "speech/spokenlanguage.h"
#include "support/scriptedspeaker.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReadAloud : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // The default is Greek with reading aloud on, which most tests use.
        explicit Fixture(const QString &language = u"el"_s, bool on = true)
        {
            readAloud.setLanguage(language);
            readAloud.setEnabled(on);
        }
        ScriptedSpeaker speaker;
        // speaker must be declared before readAloud, since members are built in declaration order
        // and readAloud is built from it.
        ReadAloud readAloud{speaker, LetterNames::builtIn()};
    };

private Q_SLOTS:
    void withReadAloudOffNothingIsSaidOfItsOwnAccord()
    {
        Fixture f(u"el"_s, false);
        f.readAloud.letterGuessed(u'Α');
        f.readAloud.endScreenShown(u"γάτα"_s, u"Ένα ζώο."_s);
        f.readAloud.hintShown(u"Ένα ____ ζώο."_s);
        QCOMPARE(f.speaker.events(), QStringList());
    }

    void lettersAreSaidByNameInTheListsLanguage()
    {
        Fixture f(u"el"_s);
        f.readAloud.letterGuessed(u'Α');
        // finish() ends the current utterance, so the next letter starts without a stop.
        f.speaker.finish();
        f.readAloud.letterGuessed(u'Ω');
        f.speaker.finish();
        f.readAloud.letterGuessed(u'3');
        // A digit has no entry in the table and is said as it is.
        QCOMPARE(f.speaker.events(), (QStringList{u"say el: άλφα"_s, u"say el: ωμέγα"_s, u"say el: 3"_s}));
    }

    void aNewLetterCutsOffTheLetterStillBeingSaid()
    {
        Fixture f(u"de"_s);
        f.readAloud.letterGuessed(u'A');
        f.readAloud.letterGuessed(u'B');
        // The second letter comes while the first is still being said, so the first is stopped.
        QCOMPARE(f.speaker.events(), (QStringList{u"say de: ah"_s, u"stop"_s, u"say de: beh"_s}));
    }

    void aLetterNeverCutsOffTheScreensWords()
    {
        Fixture f(u"en"_s);
        f.readAloud.endScreenShown(u"fig"_s, u"A small fruit."_s);
        f.readAloud.letterGuessed(u'B');
        // Letters are queued behind the end screen's word and definition, with no stop.
        QCOMPARE(f.speaker.events(),
                 (QStringList{u"say en: fig"_s, u"say en: A small fruit."_s, u"say en: bee"_s}));
    }

    void endScreenSaysTheWordThenItsDefinitionCuttingOffALetter_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QStringList>("said");

        QTest::newRow("with_definition") << u"Ένα ζώο."_s << QStringList{u"el: γάτα"_s, u"el: Ένα ζώο."_s};
        QTest::newRow("empty_definition") << QString() << QStringList{u"el: γάτα"_s};
        // A definition of only spaces counts as empty and is not said.
        QTest::newRow("blank_definition") << u"  "_s << QStringList{u"el: γάτα"_s};
    }

    void endScreenSaysTheWordThenItsDefinitionCuttingOffALetter()
    {
        QFETCH(QString, definition);
        QFETCH(QStringList, said);
        Fixture f(u"el"_s);
        f.readAloud.letterGuessed(u'Α');
        // Clearing the events leaves only those of the end screen, so the first event is the stop
        // that cuts off the letter.
        f.speaker.clear();
        f.readAloud.endScreenShown(u"γάτα"_s, definition);
        QCOMPARE(f.speaker.events().first(), u"stop"_s);
        QCOMPARE(f.speaker.said(), said);
    }

    void sayItAgainRepeatsTheLastScreenEvenWithReadAloudOff()
    {
        Fixture f(u"ru"_s, false);
        f.readAloud.endScreenShown(u"кот"_s, u"Животное."_s);
        // With reading aloud off, the screen is not spoken, but it is still kept for sayAgain.
        QCOMPARE(f.speaker.events(), QStringList());
        f.readAloud.sayAgain();
        QCOMPARE(f.speaker.said(), (QStringList{u"ru: кот"_s, u"ru: Животное."_s}));
        // Pressed again while still speaking: starts over instead of queueing a copy.
        f.speaker.clear();
        // Nothing was finished, so the first copy is still being spoken when the button is pressed
        // again.
        f.readAloud.sayAgain();
        QCOMPARE(f.speaker.events(), (QStringList{u"stop"_s, u"say ru: кот"_s, u"say ru: Животное."_s}));
    }

    void hintIsSaidWithSomethingForTheBlankedWord()
    {
        Fixture f(u"pl"_s);
        f.readAloud.hintShown(u"Ten ___ mruczy."_s);
        // Each run of underscores becomes the language's word for "something", set off by commas.
        QCOMPARE(f.speaker.said(), QStringList{u"pl: Ten , coś, mruczy."_s});
        f.speaker.clear();
        f.readAloud.sayAgain();
        QCOMPARE(f.speaker.said(), QStringList{u"pl: Ten , coś, mruczy."_s});
    }

    void blankedWordIsNeverSpelledOut_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("something");
        QTest::addColumn<QString>("spoken");

        QTest::newRow("one_blank") << u"A ___ barks."_s << u"something"_s << u"A , something, barks."_s;
        QTest::newRow("two_blanks") << u"___ and ___."_s << u"κάτι"_s << u", κάτι, and , κάτι, ."_s;
        // A blank at the end keeps the space before it, and no text follows the closing comma.
        QTest::newRow("blank_at_the_end") << u"It is a ____"_s << u"etwas"_s << u"It is a , etwas,"_s;
        // When the language has no word for "something", an ellipsis is said in its place as a
        // pause.
        QTest::newRow("no_word_for_something_pauses") << u"A ___ barks."_s << QString() << u"A , …, barks."_s;
        QTest::newRow("no_blank") << u"No hint in database for this word."_s << u"something"_s
                                  << u"No hint in database for this word."_s;
    }

    void blankedWordIsNeverSpelledOut()
    {
        QFETCH(QString, hint);
        QFETCH(QString, something);
        QFETCH(QString, spoken);
        const QString said = ReadAloud::spokenHint(hint, something);
        QCOMPARE(said, spoken);
        // However the hint is built, underscores are never passed to the speaker.
        QVERIFY(!said.contains(u'_'));
    }

    void turningReadAloudOffCutsOffWhatIsBeingSaid()
    {
        Fixture f(u"en"_s);
        f.readAloud.endScreenShown(u"fig"_s, u"A small fruit."_s);
        // Turning reading aloud off stops the word and definition still in progress.
        f.readAloud.setEnabled(false);
        QCOMPARE(f.speaker.events().last(), u"stop"_s);
        f.speaker.clear();
        f.readAloud.letterGuessed(u'F');
        QCOMPARE(f.speaker.events(), QStringList());
    }

    void languageFollowsTheList()
    {
        Fixture f(u"el"_s);
        // A Latin A has no name in the Greek section, so it is said as the lower-case letter.
        f.readAloud.letterGuessed(u'A');
        f.speaker.finish();
        f.readAloud.setLanguage(u"de"_s);
        f.readAloud.letterGuessed(u'A');
        QCOMPARE(f.speaker.said(), (QStringList{u"el: a"_s, u"de: ah"_s}));
        QCOMPARE(f.readAloud.availability().state, Speaker::Availability::State::Ready);
        // After both setLanguage calls, asked() lists only de.
        QCOMPARE(f.speaker.asked(), QStringList{u"de"_s});
    }

    // The language said in is the list's, as its letters tell it.
    void listIsSpokenInItsLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("language");

        // No language is stored here, so the words' letters decide it.
        QTest::newRow("greek") << QString() << QStringList{u"γάτα"_s, u"σκύλος"_s} << u"el"_s;
        QTest::newRow("russian") << QString() << QStringList{u"ёжик"_s, u"кошка"_s} << u"ru"_s;
        QTest::newRow("polish") << QString() << QStringList{u"książka"_s, u"kot"_s} << u"pl"_s;
        QTest::newRow("german") << QString() << QStringList{u"Käse"_s, u"Straße"_s} << u"de"_s;
        // The teacher's choice wins over the letters: a French list of A to Z words.
        QTest::newRow("stored_with_the_list") << u"fr"_s << QStringList{u"chat"_s, u"chien"_s} << u"fr"_s;
    }

    void listIsSpokenInItsLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, words);
        QFETCH(QString, language);
        QList<WordRecord> records;
        for (const QString &word : words)
            records.append({word, u"A hint."_s});
        // Every record has the same hint, so only the words and the stored choice can decide the
        // result.
        QCOMPARE(spokenLanguage(stored, records), language);
    }
};

QTEST_GUILESS_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
