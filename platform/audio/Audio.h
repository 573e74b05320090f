#pragma once
// Sound output on SDL2's audio subsystem: one device, opened on first use and kept, on which
// effects and recordings play mixed. Every sound is decoded by content (any PCM WAVE) and
// converted once to the device format.
//
// Without a sound device (a machine without sound, CI) every call returns at once and nothing
// plays.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace audio {

// The mixing format: 32-bit float, stereo, interleaved.
inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;

// A decoded sound in the mixing format.
struct Sound {
    std::vector<float> samples;
    qint64 frames() const { return qint64(samples.size()) / kChannels; }
    qint64 milliseconds() const { return frames() * 1000 / kRate; }
};

// Decodes a WAVE file by its content; nothing when the bytes are no WAVE that can be read.
// Samples that are no number (NaN, infinities) become silence, and every sample lies within the
// range the device plays. A sound too short for one frame at the device's rate has no frames.
std::shared_ptr<const Sound> decodeWave(const QByteArray& bytes);
// Reads and decodes a WAVE file; nothing when it is missing, no regular file, too large or not
// a WAVE.
std::shared_ptr<const Sound> loadWaveFile(const QString& path);

// Opens the device on first use; false when there is none.
bool deviceAvailable();
// Closes the device; the next use opens it again (with the SDL driver then chosen).
void shutdown();

// Plays an effect and returns when it has ended. Returns false at once, without playing, when
// there is no device or another effect is still playing. A sound without frames has ended at once.
bool playEffect(const std::shared_ptr<const Sound>& sound, const QString& name = {});

// Playing sounds of the recording device.
using VoiceId = quint64;
// Starts a sound; 0 when there is no device or no sound (one without frames plays nothing).
VoiceId startVoice(const std::shared_ptr<const Sound>& sound, const QString& name);
// Cuts a sound off; nothing when it has ended already.
void stopVoice(VoiceId id);
bool voicePlaying(VoiceId id);
// Blocks until the sound has ended, or until it should have ended long ago (a stalled device).
void waitVoice(VoiceId id);

// What the mixer did, for tests. Finished is reported from the device's thread.
struct Event {
    enum Type { Started, Finished, Stopped };
    Type type;
    QString name;
    qint64 framesPlayed;
    qint64 frames;
};
void setObserver(std::function<void(const Event&)> observer);

} // namespace audio
