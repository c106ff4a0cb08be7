// Real speech through the program's own speaker, measured in a recording of the sound
// server's monitor (see realspeech.sh, which starts the server and speech-dispatcher).
#include "shell/mainwindow.h"

#include "game/gameboard.h"
#include "game/lettertile.h"
#include "game/boardview.h"
#include "speech/letternames.h"
#include "speech/qtspeaker.h"
#include "support/controls.h"
#include "support/programfixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int SampleRate = 22050; // mono, 16 bits

QString workFolder()
{
    return qEnvironmentVariable("HANGMAN_SPEECH_WORK", QDir::tempPath());
}

// Runs a tool to its end; its standard error (where sox's stat writes) is returned.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning() << program << arguments << process.readAllStandardError();
    return QString::fromLocal8Bit(process.readAllStandardError());
}

// The length of what sox's stat effect reports, in seconds.
double statLength(const QString &output)
{
    static const QRegularExpression length(uR"(Length \(seconds\):\s*([0-9.]+))"_s);
    const QRegularExpressionMatch match = length.match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// What is heard, without the silences: every stretch quieter than 1% for longer than
// 0.1 s is taken out, the same for a recording and for espeak-ng's own rendering.
// speech-dispatcher leaves 0.15 to 0.25 s between two utterances (the letter's name,
// the word, the definition): a longer bound counted some of those pauses as speech, by
// chance of the word drawn (German "eh", "Käse" measured 0.17 s more than espeak-ng).
// espeak-ng's pauses inside a sentence are under 0.06 s, at a comma above 0.14 s, so
// the bound takes out the same pauses from both.
double voiced(const QString &wav)
{
    return statLength(run(u"sox"_s, {wav, u"-n"_s, u"silence"_s, u"1"_s, u"0.02"_s, u"1%"_s, u"-1"_s, u"0.1"_s,
                                     u"1%"_s, u"stat"_s}));
}

double lengthOf(const QString &wav)
{
    return statLength(run(u"sox"_s, {wav, u"-n"_s, u"stat"_s}));
}

// Seconds from offset to the first sound after it, or -1 when there is none.
double firstSoundAfter(const QString &wav, double offset)
{
    const double rest = lengthOf(wav) - offset;
    const double fromSound = statLength(run(u"sox"_s, {wav, u"-n"_s, u"trim"_s, QString::number(offset, 'f', 3),
                                                       u"silence"_s, u"1"_s, u"0.005"_s, u"2%"_s, u"stat"_s}));
    return fromSound <= 0 ? -1 : rest - fromSound;
}

// espeak-ng's own rendering of texts, one after the other, without the silences.
double espeakVoiced(const QStringList &texts, const QString &voice)
{
    double total = 0;
    const QString wav = QDir(workFolder()).filePath(u"espeak.wav"_s);
    for (const QString &text : texts) {
        run(u"espeak-ng"_s, {u"-v"_s, voice, u"-w"_s, wav, text});
        total += voiced(wav);
    }
    return total;
}

// Records the monitor of the private sink while it lives.
class Recording
{
public:
    explicit Recording(const QString &name)
        : m_raw(QDir(workFolder()).filePath(name + u".raw"_s))
        , m_wav(QDir(workFolder()).filePath(name + u".wav"_s))
    {
        QFile::remove(m_raw);
        m_parec.setStandardOutputFile(m_raw);
        m_parec.start(u"parec"_s, {u"--raw"_s, u"-d"_s, qEnvironmentVariable("HANGMAN_SPEECH_MONITOR"),
                                   u"--format=s16le"_s, u"--rate=%1"_s.arg(SampleRate), u"--channels=1"_s,
                                   u"--latency-msec=10"_s});
        // The null sink's monitor streams silence from the start: the first bytes tell
        // when the recording began, to the wall clock's millisecond.
        if (m_parec.waitForStarted(5000) && QTest::qWaitFor([this] { return QFileInfo(m_raw).size() > 0; }, 5000)) {
            const qint64 bytes = QFileInfo(m_raw).size();
            m_start = QDateTime::currentMSecsSinceEpoch() - bytes * 1000 / (2 * SampleRate);
        }
    }
    ~Recording() { stop(); }

    bool started() const { return m_start > 0; }
    // Seconds into the recording at the wall clock's msecs.
    double offsetOf(qint64 msecs) const { return (msecs - m_start) / 1000.0; }

    // Ends the recording; its sound as a WAV file.
    QString stop()
    {
        if (m_parec.state() != QProcess::NotRunning) {
            m_parec.terminate();
            m_parec.waitForFinished(5000);
            run(u"sox"_s, {u"-t"_s, u"raw"_s, u"-r"_s, QString::number(SampleRate), u"-e"_s, u"signed"_s, u"-b"_s,
                           u"16"_s, u"-c"_s, u"1"_s, m_raw, m_wav});
        }
        return m_wav;
    }

private:
    QString m_raw;
    QString m_wav;
    QProcess m_parec;
    qint64 m_start = 0;
};

// Waits until the speaker has said everything queued, and the sound has left the server.
bool waitForQuiet(const Speaker &speaker, int timeout = 30000)
{
    QTest::qWait(200);
    const bool quiet = QTest::qWaitFor([&] { return !speaker.isSpeaking(); }, timeout);
    QTest::qWait(400);
    return quiet;
}

// Whether a measured length passes for an expected one: within 12% and 0.1 s. The
// recording is speech-dispatcher's espeak-ng module with the same voice and rate as
// espeak-ng's own rendering; they differ by the short pauses the module leaves between
// utterances and by where the 1% threshold cuts a soft beginning or end: the recordings
// measured here run 3% to 10% longer, a few hundredths of a second per utterance. A
// word and definition a quarter shorter or longer is outside the band.
bool passesFor(double measured, double expected)
{
    return std::abs(measured - expected) <= 0.12 * expected + 0.1;
}

qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(uR"(VmRSS:\s*(\d+))"_s);
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

class TestRealSpeech : public QObject
{
    Q_OBJECT

    struct Fixture : ProgramFixture
    {
        explicit Fixture(QtSpeaker &speaker)
        {
            state.speaker = &speaker;
            store(SettingKeys::ReadAloud, u"True"_s);
        }
        std::unique_ptr<MainWindow> window;

        [[nodiscard]] bool open(int timerInterval)
        {
            window = std::make_unique<MainWindow>(state);
            window->board().setTimerInterval(timerInterval);
            window->board().setRandomSeed(7);
            window->show();
            return QTest::qWaitFor([this] { return window->board().isPlaying(); }, 5000);
        }
        GameBoard &board() const { return window->board(); }
        void click(QChar symbol) const { QTest::mouseClick(window->view()->tileOf(symbol), Qt::LeftButton); }
        QString lettersOfTheWord() const
        {
            QString letters;
            for (int i = 0; i < board().WordLength; ++i) {
                const QChar letter = board().WordLetters.at(std::size_t(i));
                if (!letters.contains(letter) && board().tileSet().tileForKey(letter) >= 0)
                    letters += letter;
            }
            return letters;
        }
        void storeListFile(const QString &path)
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            storeList(QFileInfo(path).fileName(), file.readAll());
        }
    };

    // Notes when an end screen appears; then, while it is up (its screen runs modally
    // inside the guess that won), runs whenShown and closes it.
    class EndScreenWatch : public QObject
    {
    public:
        explicit EndScreenWatch(const ActivationTracker &activation)
            : m_activation(activation)
        {
            qApp->installEventFilter(this);
        }
        qint64 shownAt = 0;
        int shown = 0;
        std::function<void()> whenShown;

        void close()
        {
            // As a player would: once the screen is up and has become active (its Show
            // event comes before that).
            const auto screen = [] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); };
            const bool up = QTest::qWaitFor([&] {
                return screen() && m_activation.activeWindow() == screen() && !m_activation.isActivating(screen());
            }, 5000);
            if (!up)
                qWarning("no end screen to close");
            else
                QTest::mouseClick(control<QPushButton>(screen(), u"OKButton"_s), Qt::LeftButton);
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && (watched->objectName() == u"Congrats" || watched->objectName() == u"Sorry")) {
                shownAt = QDateTime::currentMSecsSinceEpoch();
                ++shown;
                QTimer::singleShot(0, this, [this] {
                    if (whenShown)
                        whenShown();
                    close();
                });
            }
            return false;
        }

    private:
        const ActivationTracker &m_activation;
    };

    QtSpeaker m_speaker;

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("HANGMAN_SPEECH_MONITOR"))
            QSKIP("run through realspeech.sh, which starts the sound server and speech-dispatcher");
        // The cost of the first utterance after start-up: the engine made, its voices
        // listed, the voice chosen, the first sound.
        Recording recording(u"first"_s);
        QVERIFY(recording.started());
        const qint64 asked = QDateTime::currentMSecsSinceEpoch();
        m_speaker.say(u"Hello."_s, u"en"_s);
        QVERIFY(waitForQuiet(m_speaker));
        const QString wav = recording.stop();
        const double first = firstSoundAfter(wav, recording.offsetOf(asked));
        QVERIFY2(first > 0, "the first utterance was not heard");
        qInfo("first utterance after start-up: %.0f ms from asking to the first sound", first * 1000);
    }

    void listIsHeardInItsLanguage_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("espeakVoice");

        const QString alphabets = QStringLiteral(ALPHABETS_DIR);
        QTest::newRow("greek") << alphabets + u"/greek.DAT"_s << u"el"_s << u"el"_s;
        QTest::newRow("russian") << alphabets + u"/russian.DAT"_s << u"ru"_s << u"ru"_s;
        QTest::newRow("polish") << alphabets + u"/polish.DAT"_s << u"pl"_s << u"pl"_s;
        QTest::newRow("german") << alphabets + u"/german.DAT"_s << u"de"_s << u"de"_s;
        QTest::newRow("english") << QStringLiteral(TEST_DATA_DIR) + u"/english.DAT"_s << u"en"_s << u"en-gb"_s;
    }

    // A game played through the program with Read Aloud on: the letters guessed, then
    // the last letter with the win screen's word and definition, each recording as
    // long as espeak-ng's own rendering of what should be said, and not as long as the
    // rendering of another word of the list with its definition.
    void listIsHeardInItsLanguage()
    {
        QFETCH(QString, list);
        QFETCH(QString, language);
        QFETCH(QString, espeakVoice);
        Fixture f(m_speaker);
        f.storeListFile(list);
        QVERIFY(f.open(GameBoard::TimerInterval));
        QTRY_VERIFY_WITH_TIMEOUT(m_speaker.availability(language).state != Speaker::Availability::State::Unknown, 30000);
        QVERIFY2(m_speaker.availability(language).ready(), qPrintable(m_speaker.availability(language).reason));

        const QString letters = f.lettersOfTheWord();
        QVERIFY(letters.size() >= 2);
        const LetterNames &names = LetterNames::builtIn();
        QStringList letterNames;
        {
            Recording recording(u"letters-"_s + language);
            QVERIFY(recording.started());
            for (const QChar letter : letters.chopped(1)) {
                f.click(letter);
                letterNames << names.letterName(letter, language);
                QVERIFY(waitForQuiet(m_speaker));
            }
            const double heard = voiced(recording.stop());
            const double expected = espeakVoiced(letterNames, espeakVoice);
            qInfo("%s letters %s: heard %.2f s, espeak-ng %.2f s", qPrintable(language),
                  qPrintable(letterNames.join(u", "_s)), heard, expected);
            QVERIFY(passesFor(heard, expected));
        }

        EndScreenWatch watch(f.state.activation);
        Recording recording(u"end-"_s + language);
        QVERIFY(recording.started());
        const QString word = f.board().GameWord;
        const QString definition = f.board().GameDefinition;
        bool quiet = false;
        QString wav;
        watch.whenShown = [&] {
            quiet = waitForQuiet(m_speaker);
            wav = recording.stop();
        };
        f.click(letters.back());
        QTRY_COMPARE_WITH_TIMEOUT(watch.shown, 1, 10000);
        QVERIFY(quiet);
        QTRY_VERIFY(f.board().isPlaying());

        const double heard = voiced(wav);
        const QString lastName = names.letterName(letters.back(), language);
        const double expected = espeakVoiced({lastName, word, definition}, espeakVoice);
        qInfo("%s end: heard %.2f s, espeak-ng %.2f s (%s; %s; %s)", qPrintable(language), heard, expected,
              qPrintable(lastName), qPrintable(word), qPrintable(definition));
        QVERIFY(passesFor(heard, expected));
        // The measure tells words apart: what would be heard for another entry of the
        // list of another length, or with the definition left out or said twice, does
        // not pass for this recording.
        QList<QPair<QString, QStringList>> others{{u"definition left out"_s, {lastName, word}},
                                                  {u"definition twice"_s, {lastName, word, definition, definition}}};
        for (const WordRecord &entry : f.state.wordList.WordTable) {
            if (entry.Word != word)
                others.append({entry.Word, {lastName, entry.Word, entry.Definition}});
        }
        int decoys = 0;
        for (const auto &[name, texts] : std::as_const(others)) {
            const double other = espeakVoiced(texts, espeakVoice);
            // Only one whose length differs by more than both bands.
            if (std::abs(other - expected) <= 0.24 * std::max(other, expected) + 0.2)
                continue;
            ++decoys;
            QVERIFY2(!passesFor(heard, other), qPrintable(name));
        }
        QVERIFY(decoys >= 2);
    }

    // From the end screen appearing to its first sound, on a warm engine: the median of
    // ten games under half a second.
    void endScreenIsHeardWithinHalfASecond()
    {
        Fixture f(m_speaker);
        f.storeListFile(QStringLiteral(TEST_DATA_DIR) + u"/english.DAT"_s);
        QVERIFY(f.open(GameBoard::TimerInterval));
        EndScreenWatch watch(f.state.activation);
        QList<double> delays;
        for (int game = 0; game < 10; ++game) {
            QTRY_VERIFY(f.board().isPlaying());
            const QString letters = f.lettersOfTheWord();
            Recording recording(u"delay"_s);
            QVERIFY(recording.started());
            const int before = watch.shown;
            bool quiet = false;
            QString wav;
            watch.whenShown = [&] {
                quiet = waitForQuiet(m_speaker);
                wav = recording.stop();
            };
            for (const QChar letter : letters)
                f.click(letter);
            QTRY_COMPARE_WITH_TIMEOUT(watch.shown, before + 1, 10000);
            QVERIFY(quiet);
            const double delay = firstSoundAfter(wav, recording.offsetOf(watch.shownAt));
            QVERIFY2(delay >= 0, qPrintable(u"the end screen of game %1 was not heard: shown at %2 s of %3 s"_s.arg(game)
                                                .arg(recording.offsetOf(watch.shownAt)).arg(lengthOf(wav))));
            delays << delay;
        }
        std::sort(delays.begin(), delays.end());
        const double median = (delays.at(4) + delays.at(5)) / 2;
        qInfo("end screen to first sound: median %.0f ms, fastest %.0f ms, slowest %.0f ms", median * 1000,
              delays.front() * 1000, delays.back() * 1000);
        QVERIFY(median < 0.5);
    }

    // A hundred games in a row with Read Aloud on leave the memory as it was.
    void hundredGamesLeaveNoGrowth()
    {
        Fixture f(m_speaker);
        f.storeListFile(QStringLiteral(TEST_DATA_DIR) + u"/english.DAT"_s);
        QVERIFY(f.open(20));
        EndScreenWatch watch(f.state.activation);
        const auto play = [&](int games) {
            for (int game = 0; game < games; ++game) {
                if (!QTest::qWaitFor([&] { return f.board().isPlaying(); }, 10000)) {
                    qWarning("game %d did not start", game);
                    return false;
                }
                const int before = watch.shown;
                for (const QChar letter : f.lettersOfTheWord())
                    f.click(letter);
                if (!QTest::qWaitFor([&] { return watch.shown > before; }, 10000)) {
                    qWarning("game %d of %s showed no end screen", game, qPrintable(f.board().GameWord));
                    return false;
                }
            }
            return true;
        };
        QVERIFY(play(10));
        const qint64 before = residentKiB();
        QVERIFY(play(100));
        QVERIFY(waitForQuiet(m_speaker));
        const qint64 after = residentKiB();
        qInfo("100 games with Read Aloud on: %lld KiB resident before, %lld KiB after", before, after);
        QVERIFY(after - before < 2048);
    }
};

QTEST_MAIN(TestRealSpeech)
#include "tst_realspeech.moc"
