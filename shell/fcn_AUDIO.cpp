/*
 * Plays two kinds of sound. Word and letter recordings go through the multimedia device of
 * pge_STORE, which forms::load brings up on first use. Short effects come from the program's
 * resources, are decoded once and are handed to audio::playEffect. Around a recording's device
 * commands, the active page's input is blocked; before a waited recording or an effect, pending
 * paints are delivered. HoldWhileRecordingPlays lets a caller wait on a recording already started.
 */
#include "shell/fcn_AUDIO.h"

#include "platform/audio/Audio.h"
#include "platform/audio/MultimediaControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Paths.h"
#include "shell/pge_STORE.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace fcn_AUDIO {

namespace {
    audio::MciDevice* recordingDevice()
    {
        pge_STORE* store = forms::load<pge_STORE>();
        return store ? store->mmcCONTROLS.get() : nullptr;
    }

    // Puts on the screen what the caller has changed before a sound holds the program up: the
    // windows' pending paints are delivered now, and nothing else runs (no input, no timer, no
    // other posted event), so the blocking itself stays as it is.
    void paintPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

    // The page is blocked for input only: greying it or taking the keyboard focus from a text
    // box would disturb a child who is typing.
    void blockActivePage(QPointer<forms::Form>& page)
    {
        if (forms::PageHost* host = forms::pageHost())
            page = host->activePage();
        if (page)
            page->setInputBlocked(true);
    }

    void MciPlayback(const QString& path, bool waitForEnd)
    {
        if (path.isEmpty())
            return;
        if (waitForEnd)
            paintPending();
        QPointer<forms::Form> page;
        blockActivePage(page);
        if (audio::MciDevice* mmc = recordingDevice()) {
            mmc->setDeviceType(QStringLiteral("WaveAudio"));
            // Close comes first, so a recording still open from an earlier call gives way. Open
            // runs waited, so the file is open before Play, and only Play follows waitForEnd.
            mmc->setCommand(QStringLiteral("Close"));
            mmc->setFileName(path);
            mmc->setWait(true);
            mmc->setCommand(QStringLiteral("Open"));
            mmc->setNotify(true);
            mmc->setWait(waitForEnd);
            mmc->setCommand(QStringLiteral("Play"));
        }
        // Input is released right after the commands, however Play returned.
        if (page)
            page->setInputBlocked(false);
    }

    bool recordingPlaying()
    {
        // Only a MultimediaControl device is asked whether it is playing; any other device, or
        // none, counts as silent.
        const auto* player = dynamic_cast<const audio::MultimediaControl*>(recordingDevice());
        return player && player->isPlaying();
    }

    std::shared_ptr<const audio::Sound> effect(const QString& name)
    {
        static QHash<QString, std::shared_ptr<const audio::Sound>> decoded;
        auto it = decoded.constFind(name);
        if (it != decoded.constEnd())
            return *it;
        QFile file(QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"));
        std::shared_ptr<const audio::Sound> sound;
        if (file.open(QIODevice::ReadOnly))
            sound = audio::decodeWave(file.readAll());
        // A missing or undecodable resource is cached as null too, so it is not reopened on every
        // call.
        decoded.insert(name, sound);
        return sound;
    }
}

void PlayAudioFile(const QString& path) { MciPlayback(path, false); }

QString LetterSoundPath(const QString& letter)
{
    // This is the same test as for word names: "." or a letter holding a slash gives the empty
    // path, which MciPlayback ignores.
    if (letter.contains(u'/') || letter.contains(u'\\') || letter == u"." || letter == u"..")
        return QString();
    return forms::appPath(QStringLiteral("\\files\\Letters\\") + letter + QStringLiteral(".eda"));
}

void PlayAudioLetter(const QString& letter) { MciPlayback(LetterSoundPath(letter), true); }

void PlayLetters(const QString& word)
{
    // Each letter waits for its recording to end before the next one starts; a character that
    // gives the empty path is skipped.
    for (const QChar c : word)
        PlayAudioLetter(QString(c));
}

void HoldWhileRecordingPlays(int milliseconds)
{
    if (!recordingPlaying())
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop hold;
    QTimer poll;
    // The recording is polled every 10 ms. With milliseconds set to 500, the hold ends near 510
    // ms, or sooner when the recording stops. Timers and paints keep running meanwhile, but user
    // input waits.
    QObject::connect(&poll, &QTimer::timeout, &hold, [&] {
        if (!recordingPlaying() || clock.elapsed() >= milliseconds)
            hold.quit();
    });
    poll.start(10);
    hold.exec(QEventLoop::ExcludeUserInputEvents);
}

void PlayResource(const QString& name)
{
    // Without an audio device, nothing is decoded or cached.
    if (!audio::deviceAvailable())
        return;
    const std::shared_ptr<const audio::Sound> sound = effect(name);
    if (!sound)
        return;
    paintPending();
    audio::playEffect(sound, name);
}

void PlayClick() { PlayResource(QStringLiteral("CLICK")); }
void PlayClickButton() { PlayResource(QStringLiteral("CLICKBUTTON")); }
void PlayCorrect() { PlayResource(QStringLiteral("CORRECT")); }
void PlayIncorrect() { PlayResource(QStringLiteral("INCORRECT")); }
void PlayLose() { PlayResource(QStringLiteral("LOOSE")); }
void PlayWin() { PlayResource(QStringLiteral("WIN")); }

} // namespace fcn_AUDIO
