#include "editor/databaseeditor.h"
#include "editor/editmathform.h"
#include "game/boardview.h"
#include "game/congratsdialog.h"
#include "game/sorrydialog.h"
#include "languages/programtranslations.h"
#include "languages/uilanguage.h"
#include "shell/aboutform.h"
#include "shell/languagedialog.h"
#include "shell/mainwindow.h"
#include "shell/welcomedialog.h"
#include "support/programfixture.h"
#include "support/testlists.h"
#include "progress/playersdialog.h"
#include "progress/progressreportwindow.h"
#include "progress/whoisplayingdialog.h"
#include "transfer/createnewlist.h"
#include "transfer/customwordlisteditor.h"
#include "ui/elidedlabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScreen>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Every window and dialog, in the language named by HANGMAN_TEST_LANGUAGE (English when
// unset) at the scale the run sets (QT_SCALE_FACTOR): no label, button, menu or combo box
// item may be wider than the room its widget has, where it would be cut off. Windows that
// show a list's path show one in a folder as deep as a school's: a label that elides it is
// measured as it draws it.
class TestTextsFit : public QObject
{
    Q_OBJECT

    using Factory = std::function<std::unique_ptr<QWidget>(ProgramFixture &)>;

    std::unique_ptr<ProgramTranslations> m_translations;

    static QString shown(QString text)
    {
        // An access key's ampersand is not drawn; a doubled one is drawn once.
        text.replace(u"&&"_s, u"\x01"_s);
        text.remove(u'&');
        text.replace(u'\x01', u'&');
        return text;
    }

    static int widest(const QFontMetrics &metrics, const QString &text)
    {
        int width = 0;
        for (const QString &line : text.split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
        return width;
    }

    static QStringList cutOff(QWidget &window)
    {
        QStringList faults;
        const auto name = [](const QWidget *widget, const QString &text) {
            return u"%1 \"%2\""_s.arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                     : widget->objectName(),
                                      text);
        };
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap()
                || Qt::mightBeRichText(label->text()))
                continue;
            const auto *elided = qobject_cast<ElidedLabel *>(label);
            const QString text = elided ? elided->shownText() : shown(label->text());
            if (widest(label->fontMetrics(), text) > label->contentsRect().width())
                faults << name(label, text);
            // Nor may a control beside it, stacked over it, cover the text it draws (a
            // widget's children are listed from the bottom up).
            const int textWidth = widest(label->fontMetrics(), text);
            const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                    QSize(textWidth, label->fontMetrics().height() * int(text.count(u'\n') + 1)),
                                                    label->contentsRect())
                                    .translated(label->pos());
            const QObjectList &siblings = label->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
                const auto *sibling = qobject_cast<QWidget *>(siblings.at(i));
                if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window) && sibling->geometry().intersects(drawn))
                    faults << name(label, text) + u" under "_s + name(sibling, QString());
            }
        }
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty())
                continue;
            // A push button's size hint has a least width of the style's; what must fit is its
            // text within the button's frame, where its label is drawn.
            const bool fits = qobject_cast<QPushButton *>(button)
                ? widest(button->fontMetrics(), shown(button->text()))
                        + 2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                    <= button->width()
                : button->sizeHint().width() <= button->width();
            if (!fits)
                faults << name(button, shown(button->text()));
        }
        for (QComboBox *box : window.findChildren<QComboBox *>()) {
            if (!box->isVisibleTo(&window) || box->isEditable())
                continue;
            // Measured as the box measures its own size hint: the widest item, with the
            // frame and the arrow the style draws around it.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.frame = box->hasFrame();
            for (int i = 0; i < box->count(); ++i) {
                const QSize text(box->fontMetrics().horizontalAdvance(box->itemText(i)), box->fontMetrics().height());
                if (box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, box).width() > box->width())
                    faults << name(box, box->itemText(i));
            }
        }
        const int screenWidth = window.screen()->availableGeometry().width();
        for (QMenu *menu : window.findChildren<QMenu *>()) {
            if (menu->sizeHint().width() > screenWidth)
                faults << name(menu, shown(menu->title()));
        }
        if (auto *bar = window.findChild<QMenuBar *>(); bar && bar->isVisibleTo(&window)) {
            if (bar->sizeHint().width() > window.width())
                faults << name(bar, u"menu bar"_s);
        }
        return faults;
    }

    // A word list in a folder as deep as a school's, with a name of its own.
    static QString deepList(ProgramFixture &f, const QString &name)
    {
        const QString folder = f.folders.file(u"Schuljahr 2026-2027/Klasse 4b/Deutsch/Wortlisten"_s);
        QDir().mkpath(folder);
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(TestLists::of({{"ant", "Small."}, {"bee", "Buzzes."}})) < 0)
            return {};
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString language = qEnvironmentVariable("HANGMAN_TEST_LANGUAGE", UiLanguage::english());
        m_translations = std::make_unique<ProgramTranslations>(QStringLiteral(HANGMAN_QM_DIR));
        QVERIFY2(m_translations->install(language), qPrintable(u"no translation for "_s + language));
    }

    void everyTextFitsItsWidget_data()
    {
        QTest::addColumn<Factory>("make");
        QTest::addRow("main_window") << Factory([](ProgramFixture &f) { return std::make_unique<MainWindow>(f.state); });
        QTest::addRow("about") << Factory([](ProgramFixture &f) { return std::make_unique<AboutForm>(f.state); });
        QTest::addRow("welcome") << Factory([](ProgramFixture &f) { return std::make_unique<WelcomeDialog>(f.state); });
        QTest::addRow("editor") << Factory([](ProgramFixture &f) {
            f.state.wordList.CurrentWordList = deepList(f, u"HERBST.DAT"_s);
            f.state.wordList.LoadDatabase();
            return std::make_unique<DatabaseEditor>(f.state);
        });
        QTest::addRow("arithmetic") << Factory([](ProgramFixture &f) { return std::make_unique<EditMathForm>(f.state); });
        QTest::addRow("new_list") << Factory([](ProgramFixture &f) { return std::make_unique<CreateNewList>(f.state); });
        QTest::addRow("transfer") << Factory([](ProgramFixture &f) {
            f.state.wordList.CurrentWordList = deepList(f, u"HERBST.DAT"_s);
            f.state.DestinationWordList = deepList(f, u"WINTER.DAT"_s);
            return std::make_unique<CustomWordListEditor>(f.state);
        });
        QTest::addRow("language") << Factory([](ProgramFixture &f) {
            return std::make_unique<LanguageDialog>(f.state.settings, UiLanguage::shipped());
        });
        QTest::addRow("players") << Factory([](ProgramFixture &f) {
            return std::make_unique<PlayersDialog>(f.prompter, [](bool) { return nullptr; }, std::nullopt);
        });
        QTest::addRow("who_is_playing") << Factory([](ProgramFixture &) {
            return std::make_unique<WhoIsPlayingDialog>(QList<Player>{Player{1, u"Anna"_s}}, std::nullopt);
        });
        QTest::addRow("progress_report")
            << Factory([](ProgramFixture &) { return std::make_unique<ProgressReportWindow>(nullptr); });
        QTest::addRow("congratulations") << Factory([](ProgramFixture &f) {
            return std::make_unique<CongratsDialog>(f.state.log, f.state.activation);
        });
        QTest::addRow("sorry") << Factory([](ProgramFixture &f) {
            return std::make_unique<SorryDialog>(f.state.log, f.state.activation);
        });
        // The end screens grow with the board: as they show over a full-screen board.
        QTest::addRow("congratulations_full_screen") << Factory([](ProgramFixture &f) {
            auto screen = std::make_unique<CongratsDialog>(f.state.log, f.state.activation);
            screen->setScale(BoardView::scaleFor(QSize(1920, 1080)));
            return screen;
        });
        QTest::addRow("sorry_full_screen") << Factory([](ProgramFixture &f) {
            auto screen = std::make_unique<SorryDialog>(f.state.log, f.state.activation);
            screen->setScale(BoardView::scaleFor(QSize(1920, 1080)));
            return screen;
        });
    }
    void everyTextFitsItsWidget()
    {
        QFETCH(Factory, make);
        ProgramFixture f;
        std::unique_ptr<QWidget> window = make(f);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Active, as the program leaves it: the transfer window reads its lists then.
        QApplication::setActiveWindow(window.get());
        f.state.activation.settle();
        // To look at them: HANGMAN_TEST_SHOTS=<folder> keeps a picture of each window.
        if (const QString folder = qEnvironmentVariable("HANGMAN_TEST_SHOTS"); !folder.isEmpty())
            window->grab().save(u"%1/%2-%3.png"_s.arg(folder, qEnvironmentVariable("HANGMAN_TEST_LANGUAGE", u"en"_s),
                                                       QString::fromLatin1(QTest::currentDataTag())));
        const QStringList faults = cutOff(*window);
        QVERIFY2(faults.isEmpty(), qPrintable(u"cut off: "_s + faults.join(u"; "_s)));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
