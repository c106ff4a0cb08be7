/*
 * Tests WordLists::namesSameFile on real files in a fresh temporary folder holding two files, a
 * symbolic link to one of them and a subfolder. Each row gives two paths relative to that folder,
 * and the function must give the same answer whichever path comes first.
 */
#include "wordlists/samefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Whether two paths name one word list file.
class TestSameFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathsNameTheSameFileWhateverTheirSpelling_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Relative to a folder that holds LIST.DAT, OTHER.DAT, a link LINK.DAT to
        // LIST.DAT and a folder sub; NEW.DAT does not exist.
        QTest::newRow("the same path") << u"LIST.DAT"_s << u"LIST.DAT"_s << true;
        QTest::newRow("through .. and a doubled separator") << u"LIST.DAT"_s << u"sub/..//LIST.DAT"_s << true;
        QTest::newRow("through a link") << u"LINK.DAT"_s << u"LIST.DAT"_s << true;
        QTest::newRow("two files") << u"LIST.DAT"_s << u"OTHER.DAT"_s << false;
        // The test expects a case-sensitive file system, where list.dat is a separate, absent
        // file.
        QTest::newRow("another case is another file") << u"LIST.DAT"_s << u"list.dat"_s << false;
        // NEW.DAT does not exist, yet its two spellings must still match, so the comparison cannot
        // rest only on files that already exist.
        QTest::newRow("a new file, spelt twice") << u"NEW.DAT"_s << u"sub/../NEW.DAT"_s << true;
        QTest::newRow("a new file and an old one") << u"NEW.DAT"_s << u"LIST.DAT"_s << false;
        QTest::newRow("no path") << QString() << QString() << false;
    }

    void pathsNameTheSameFileWhateverTheirSpelling()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Each row builds its own folder, which is removed when this object goes out of scope.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        for (const QString &name : {u"LIST.DAT"_s, u"OTHER.DAT"_s}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // QFile::link makes a symbolic link, so the link row checks that links are resolved.
        QVERIFY(QFile::link(dir.filePath(u"LIST.DAT"_s), dir.filePath(u"LINK.DAT"_s)));
        QVERIFY(dir.mkdir(u"sub"_s));
        // An empty path stays empty instead of becoming the folder's own path, so the last row
        // really compares two empty paths.
        const auto inFolder = [&](const QString &path) { return path.isEmpty() ? path : folder.path() + u'/' + path; };
        QCOMPARE(WordLists::namesSameFile(inFolder(a), inFolder(b)), same);
        // Both orders are checked so that an asymmetric comparison fails.
        QCOMPARE(WordLists::namesSameFile(inFolder(b), inFolder(a)), same);
    }
};

QTEST_GUILESS_MAIN(TestSameFile)
#include "tst_samefile.moc"
