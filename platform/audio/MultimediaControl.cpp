/*
 * Carries out the multimedia-control commands on the audio layer. setCommand takes the one-shot
 * Wait flag, clears Wait and Notify, then run dispatches on the command name, ignoring case. The
 * loaded Sound and the playing VoiceId are the state the commands share, and close drops both.
 */
#include "platform/audio/MultimediaControl.h"

namespace audio {

MultimediaControl::~MultimediaControl() { close(); }

bool MultimediaControl::setCommand(const QString& command)
{
    const bool waiting = wait;
    wait = false;
    notify = false; // the completion event is not delivered by this player
    return run(command.trimmed(), waiting);
}

bool MultimediaControl::run(const QString& command, bool waiting)
{
    if (command.compare(u"Close", Qt::CaseInsensitive) == 0) {
        close();
        return true;
    }
    if (command.compare(u"Stop", Qt::CaseInsensitive) == 0) {
        stopVoice(voice);
        voice = 0;
        return sound != nullptr;
    }
    if (command.compare(u"Open", Qt::CaseInsensitive) == 0) {
        close();
        if (deviceType.compare(u"WaveAudio", Qt::CaseInsensitive) != 0 || !deviceAvailable())
            return false;
        sound = loadWaveFile(fileName);
        return sound != nullptr;
    }
    if (command.compare(u"Play", Qt::CaseInsensitive) == 0) {
        if (!sound)
            return false;
        // Stopping the earlier voice first makes "Play" restart from the beginning rather than add
        // a second voice to the mix.
        stopVoice(voice);
        voice = startVoice(sound, fileName);
        if (voice == 0)
            return false;
        if (waiting)
            waitVoice(voice);
        return true;
    }
    return false;
}

void MultimediaControl::close()
{
    stopVoice(voice);
    voice = 0;
    sound.reset();
}

} // namespace audio
