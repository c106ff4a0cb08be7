/*
 * Runs on the speech thread: chooses a QTextToSpeech engine and voice for each language, caches
 * the choice, and plays a queue of texts one at a time. say() appends to the queue and calls
 * next() when idle; next() takes entries until one has an engine, and the engine's stateChanged
 * handler calls next() again when that utterance ends. speakingChanged carries the last request
 * number so the caller can ignore reports about earlier commands. choose() tries "speechd" first
 * and "flite" only for English, and caches failures too.
 */
#include "speechengine.h"

#include "letternames.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QLoggingCategory>
#include <QVoice>

#include <optional>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSpeech, "hangman.speech")

namespace {

// The language a voice's locale says, as a BCP-47 code in small letters ("en-gb").
QString codeOf(const QLocale &locale)
{
    return locale.bcp47Name().toLower();
}

bool sameLanguage(const QLocale &locale, const QString &language)
{
    const QString code = codeOf(locale);
    const QString wanted = language.toLower();
    // Matches the exact code or the same primary subtag: wanted "en" matches locale "en-gb", and
    // "pt-br" matches "pt-pt".
    return code == wanted || code.section(u'-', 0, 0) == wanted.section(u'-', 0, 0);
}

} // namespace

SpeechEngine::~SpeechEngine()
{
    qDeleteAll(m_engines);
}

QTextToSpeech *SpeechEngine::engine(const QString &name)
{
    // Cached results include null, so an engine that is missing or failed is tried only once.
    if (m_engines.contains(name))
        return m_engines.value(name);
    QTextToSpeech *made = nullptr;
    if (QTextToSpeech::availableEngines().contains(name)) {
        made = new QTextToSpeech(name, this);
        // An engine already in Error after construction is deleted and null is cached for its
        // name.
        if (made->state() == QTextToSpeech::Error) {
            delete made;
            made = nullptr;
        } else {
            connect(made, &QTextToSpeech::stateChanged, this, [this, made](QTextToSpeech::State state) {
                // Only the engine now playing may move the queue on; states from one that was
                // stopped or replaced are ignored.
                if (made != m_current)
                    return;
                // Speaking marks the start; a later non-Speaking state ends the utterance, and
                // Error moves on even before a start so a failing text does not stall the queue.
                if (state == QTextToSpeech::Speaking)
                    m_begun = true;
                else if (m_begun || state == QTextToSpeech::Error)
                    next();
            });
        }
    }
    m_engines.insert(name, made);
    return made;
}

bool SpeechEngine::select(QTextToSpeech *tts, const QString &language, Choice &choice)
{
    QList<QLocale> locales = tts->availableLocales();
    // Only locales of the wanted language stay; with none, this engine cannot say it.
    locales.removeIf([&](const QLocale &l) { return !sameLanguage(l, language); });
    if (locales.isEmpty())
        return false;
    // The locale of the code itself ("pt-BR") first; then the one with the voice the
    // data names ("en" is said with "English (Great Britain)", whose locale is en-GB,
    // not with the first English locale listed); else the first of the language.
    std::stable_partition(locales.begin(), locales.end(),
                          [&](const QLocale &l) { return codeOf(l) == language.toLower(); });
    const QString wanted = LetterNames::builtIn().voiceName(language);
    std::optional<Choice> fallback;
    for (const QLocale &locale : std::as_const(locales)) {
        // Setting the locale here changes the engine's state, but next() sets locale and voice
        // again before each text, so what this leaves behind does not matter.
        tts->setLocale(locale);
        const QList<QVoice> voices = tts->availableVoices();
        if (voices.isEmpty())
            continue;
        const auto named = std::find_if(voices.begin(), voices.end(), [&](const QVoice &v) { return v.name() == wanted; });
        if (named != voices.end()) {
            choice.locale = locale;
            choice.voice = *named;
            return true;
        }
        if (!fallback) {
            // One that is no variant of another ("German", not "German+Demonic").
            const auto plain = std::find_if(voices.begin(), voices.end(), [](const QVoice &v) { return !v.name().contains(u'+'); });
            // The first locale that has voices gives the fallback, preferring a voice without '+'.
            fallback = Choice{tts, locale, plain != voices.end() ? *plain : voices.front(), {}};
        }
        // Once the exact locale has been tried and the data names no voice, later locales cannot
        // do better; with a named voice the search goes on through them.
        if (codeOf(locale) == language.toLower() && wanted.isEmpty())
            break;
    }
    if (!fallback)
        return false;
    choice.locale = fallback->locale;
    choice.voice = fallback->voice;
    return true;
}

SpeechEngine::Choice SpeechEngine::choose(const QString &language)
{
    // The cached choice keeps its reason, so later probes answer the same without asking the
    // engines again.
    if (m_choices.contains(language))
        return m_choices.value(language);
    Choice choice;
    QTextToSpeech *speechd = engine(u"speechd"_s);
    QTextToSpeech *flite = engine(u"flite"_s);
    const bool english = language.section(u'-', 0, 0).toLower() == u"en";
    // A speechd engine with no locales is treated as not running.
    if (speechd && !speechd->availableLocales().isEmpty()) {
        if (select(speechd, language, choice))
            choice.engine = speechd;
        else
            choice.reason = QObject::tr("No voice for the language of this list (%1). Install espeak-ng's voices for "
                                        "speech-dispatcher: the package speech-dispatcher-espeak-ng.")
                                .arg(language);
    } else {
        choice.reason = QObject::tr("The speech service is not running or has no voices. Install the packages "
                                    "speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, "
                                    "and check that the computer has a sound device.");
    }
    // flite is tried only for English and only when speechd gave no engine; on success the speechd
    // reason no longer applies.
    if (!choice.engine && english && flite && select(flite, language, choice)) {
        choice.engine = flite;
        choice.reason.clear();
    }
    if (choice.engine)
        qCDebug(lcSpeech) << language << "is said by" << choice.engine->engine() << "with" << choice.voice.name();
    else
        qCDebug(lcSpeech) << language << "has no voice:" << choice.reason;
    m_choices.insert(language, choice);
    return choice;
}

void SpeechEngine::probe(const QString &language)
{
    const Choice choice = choose(language);
    Q_EMIT probed(language, choice.engine != nullptr, choice.reason);
}

void SpeechEngine::say(const QString &text, const QString &language, quint64 request)
{
    // The request is recorded even for empty text, so the next speakingChanged carries the latest
    // number.
    m_request = request;
    if (text.isEmpty())
        return;
    m_queue.append({text, language});
    // While something is playing, the entry waits; the stateChanged handler reaches it through
    // next().
    if (!m_speaking) {
        m_speaking = true;
        Q_EMIT speakingChanged(true, m_request);
        next();
    }
}

void SpeechEngine::stop(quint64 request)
{
    m_request = request;
    m_queue.clear();
    // m_current is cleared before stopping, so the stopping engine's state changes fail the made
    // != m_current test and do not start the next text.
    if (QTextToSpeech *current = std::exchange(m_current, nullptr))
        current->stop();
    if (m_speaking) {
        m_speaking = false;
        Q_EMIT speakingChanged(false, m_request);
    }
}

void SpeechEngine::next()
{
    m_current = nullptr;
    while (!m_queue.isEmpty()) {
        // Texts whose language has no engine are dropped and the loop goes on to the next entry.
        const auto [text, language] = m_queue.takeFirst();
        const Choice choice = choose(language);
        QTextToSpeech *tts = choice.engine;
        if (!tts)
            continue;
        if (tts->locale() != choice.locale)
            tts->setLocale(choice.locale);
        if (tts->voice() != choice.voice)
            tts->setVoice(choice.voice);
        m_current = tts;
        m_begun = false;
        tts->say(text);
        return;
    }
    // The queue is empty: the end is reported once, with the last request number.
    if (m_speaking) {
        m_speaking = false;
        Q_EMIT speakingChanged(false, m_request);
    }
}
