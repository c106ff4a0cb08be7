/*
 * Checks that LoadMathSettings and SaveMathSettings carry the arithmetic generator's options
 * through a SettingsStore that lives in a fresh temporary folder for each test. Each test builds
 * its own Store and writes into it, either a whole MathSettings value or raw strings under
 * SettingKeys. It then reads back a MathSettings value or the raw stored text. Together the tests
 * pin the defaults on an empty store, the text form each kind of setting is written in, how the
 * All and Random pair resolve, and which malformed values fall back to defaults.
 */
#include "editor/mathsettings.h"
#include "ui/settingskeys.h"
#include "ui/settingsstore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Keeps a store together with the folder it lives in. Members are built in the order written, so
// the folder exists and its path is valid when the store is made from it. They are destroyed in
// reverse, so the store goes before the folder is removed.
struct Store
{
    QTemporaryDir folder;
    SettingsStore store{folder.path()};

    void set(const SettingKey &key, const QString &value)
    {
        store.write(key, value);
    }
    QString get(const SettingKey &key) const
    {
        // Gives the marker text for a key that was never written, so an unwritten key shows up as
        // the marker rather than as a real value.
        return store.read(key, u"<absent>"_s);
    }
};

} // namespace

// The arithmetic generator's eleven settings in the MathList store.
class TestMathSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptyStoreGivesAllOperationsOneToTenAndTenRandomProblems()
    {
        Store s;
        const MathSettings settings = LoadMathSettings(s.store);
        QVERIFY(settings.Addition && settings.Subtraction && settings.Multiplication && settings.Division);
        QCOMPARE(settings.From, u"1"_s);
        QCOMPARE(settings.To, u"10"_s);
        QVERIFY(!settings.All);
        QCOMPARE(settings.Number, u"10"_s);
        QVERIFY(!settings.Negative);
        QVERIFY(!settings.Fraction);
    }

    void savedSettingsReadBack()
    {
        Store s;
        MathSettings saved;
        saved.Addition = false;
        saved.Multiplication = false;
        saved.From = u"-5"_s;
        saved.To = u"2.5"_s;
        saved.All = true;
        saved.Number = u"7"_s;
        saved.Negative = true;
        // Subtraction, Division and Fraction keep their defaults, so the read-back also shows that
        // untouched fields come through a save unchanged.
        QVERIFY(SaveMathSettings(s.store, saved));

        const MathSettings read = LoadMathSettings(s.store);
        QCOMPARE(read.Addition, false);
        QCOMPARE(read.Subtraction, true);
        QCOMPARE(read.Multiplication, false);
        QCOMPARE(read.Division, true);
        QCOMPARE(read.From, u"-5"_s);
        QCOMPARE(read.To, u"2.5"_s);
        QCOMPARE(read.All, true);
        QCOMPARE(read.Number, u"7"_s);
        QCOMPARE(read.Negative, true);
        QCOMPARE(read.Fraction, false);
    }

    void checksAreWrittenAsNumbersAndChoicesAsTruthValues()
    {
        Store s;
        MathSettings saved;
        saved.Subtraction = false;
        saved.Fraction = true;
        // The return value is not checked here; the test looks only at the raw text each key holds
        // afterwards.
        SaveMathSettings(s.store, saved);

        using namespace SettingKeys;
        // Check boxes are written as 1 or 0, while the All/Random pair are written as True and
        // False. With All left false, Random is written True.
        QCOMPARE(s.get(MathAddition), u"1"_s);
        QCOMPARE(s.get(MathSubtraction), u"0"_s);
        QCOMPARE(s.get(MathFraction), u"1"_s);
        QCOMPARE(s.get(MathNegative), u"0"_s);
        QCOMPARE(s.get(MathAll), u"False"_s);
        QCOMPARE(s.get(MathRandom), u"True"_s);
        // From and Number were never changed, yet their defaults 1 and 10 are written out rather
        // than left absent.
        QCOMPARE(s.get(MathFrom), u"1"_s);
        QCOMPARE(s.get(MathNumber), u"10"_s);
    }

    void theRandomChoiceIsReadLast_data()
    {
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("random");
        QTest::addColumn<bool>("allSelected");

        QTest::newRow("all_stored") << u"True"_s << u"False"_s << true;
        QTest::newRow("random_stored") << u"False"_s << u"True"_s << false;
        // When both keys say True the row expects All false, so Random, read after All, wins over
        // it.
        QTest::newRow("both_true") << u"True"_s << u"True"_s << false;
        QTest::newRow("both_false_makes_random_problems") << u"False"_s << u"False"_s << false;
        QTest::newRow("random_not_a_truth_value_keeps_its_default") << u"True"_s << u"maybe"_s << false;
        QTest::newRow("all_not_a_truth_value_keeps_its_default") << u"maybe"_s << u"False"_s << true;
    }
    // Each row writes raw text under the two keys and nothing else, so every other setting comes
    // from its default.
    void theRandomChoiceIsReadLast()
    {
        QFETCH(QString, all);
        QFETCH(QString, random);
        QFETCH(bool, allSelected);

        Store s;
        s.set(SettingKeys::MathAll, all);
        s.set(SettingKeys::MathRandom, random);
        QCOMPARE(LoadMathSettings(s.store).All, allSelected);
    }

    void aCheckThatIsNoNumberKeepsItsDefault()
    {
        Store s;
        s.set(SettingKeys::MathAddition, u"yes"_s);
        s.set(SettingKeys::MathNegative, u"yes"_s);
        // A numeric value is still read, so Division turns off. The fallback to the default
        // applies only to text that is no number, as with Addition and Negative.
        s.set(SettingKeys::MathDivision, u"0"_s);
        const MathSettings settings = LoadMathSettings(s.store);
        QCOMPARE(settings.Addition, true);
        QCOMPARE(settings.Negative, false);
        QCOMPARE(settings.Division, false);
    }
};

// Runs the tests with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestMathSettings)
#include "tst_mathsettings.moc"
