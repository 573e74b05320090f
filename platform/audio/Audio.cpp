#include "platform/audio/Audio.h"

#include "platform/forms/Paths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <SDL.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

namespace audio {

namespace {
    // Recordings larger than these are refused rather than decoded into memory.
    constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    constexpr size_t kMaxDecodedBytes = 256 * 1024 * 1024;
    // Beyond a sound's own length, how long a wait allows for the device's latency.
    constexpr qint64 kWaitSlackMs = 1000;

    struct Voice {
        VoiceId id;
        bool effect;
        QString name;
        std::shared_ptr<const Sound> sound;
        qint64 pos = 0; // in frames
    };

    struct ObserverSlot {
        std::mutex mutex;
        std::function<void(const Event&)> observer;
    };

    ObserverSlot& observerSlot()
    {
        static ObserverSlot slot;
        return slot;
    }

    void report(Event::Type type, const Voice& v)
    {
        ObserverSlot& slot = observerSlot();
        std::lock_guard lock(slot.mutex);
        if (slot.observer)
            slot.observer(Event { type, v.name, v.pos, v.sound->frames() });
    }

    struct Mixer {
        SDL_AudioDeviceID device = 0;
        bool tried = false;
        VoiceId nextId = 1;
        std::vector<Voice> voices; // guarded by the device lock

        ~Mixer() { close(); }

        bool open()
        {
            if (tried)
                return device != 0;
            tried = true;
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
                return false;
            SDL_AudioSpec want {};
            want.freq = kRate;
            want.format = AUDIO_F32SYS;
            want.channels = kChannels;
            want.samples = 512; // about 12 ms, so that a click is heard at once
            want.callback = &Mixer::callback;
            want.userdata = this;
            SDL_AudioSpec have {};
            device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (device == 0) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                return false;
            }
            SDL_PauseAudioDevice(device, 0);
            return true;
        }

        void close()
        {
            if (device != 0) {
                SDL_CloseAudioDevice(device); // ends the device's thread
                device = 0;
                voices.clear();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            tried = false;
        }

        static void callback(void* userdata, Uint8* stream, int len)
        {
            auto* self = static_cast<Mixer*>(userdata);
            float* out = reinterpret_cast<float*>(stream);
            const qint64 frames = len / qint64(sizeof(float) * kChannels);
            std::fill(out, out + frames * kChannels, 0.0f);
            auto& voices = self->voices;
            for (Voice& v : voices) {
                const qint64 n = std::min(frames, v.sound->frames() - v.pos);
                const float* in = v.sound->samples.data() + v.pos * kChannels;
                for (qint64 i = 0; i < n * kChannels; ++i)
                    out[i] += in[i];
                v.pos += n;
            }
            for (qint64 i = 0; i < frames * kChannels; ++i)
                out[i] = std::clamp(out[i], -1.0f, 1.0f);
            auto ended = std::stable_partition(voices.begin(), voices.end(),
                [](const Voice& v) { return v.pos < v.sound->frames(); });
            for (auto it = ended; it != voices.end(); ++it)
                report(Event::Finished, *it);
            voices.erase(ended, voices.end());
        }

        // Runs f on the voices with the device's thread held off.
        template <class F> auto locked(F f)
        {
            SDL_LockAudioDevice(device);
            struct Unlock {
                SDL_AudioDeviceID d;
                ~Unlock() { SDL_UnlockAudioDevice(d); }
            } unlock { device };
            return f(voices);
        }
    };

    Mixer& mixer()
    {
        // The device's thread reports to the observer until the mixer closes it at exit, so the
        // observer must outlive the mixer: statics end in the reverse order of their making.
        observerSlot();
        static Mixer m;
        return m;
    }

    // Silence in place of samples that are no number (NaN, infinities) in float data: one of
    // them would spread through resampling and turn the whole mix into noise or NaN.
    void silenceNonFinite(Uint8* data, size_t bytes, bool bigEndian)
    {
        for (size_t at = 0; at + sizeof(float) <= bytes; at += sizeof(float)) {
            const float sample = bigEndian ? qFromBigEndian<float>(data + at)
                                           : qFromLittleEndian<float>(data + at);
            if (!std::isfinite(sample))
                std::memset(data + at, 0, sizeof(float));
        }
    }

    std::shared_ptr<const Sound> convert(const SDL_AudioSpec& spec, const Uint8* data, Uint32 len)
    {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(
                &cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kRate)
            < 0)
            return nullptr;
        // The conversion works in place in a buffer len_mult times the input.
        const size_t size = size_t(len) * size_t(std::max(cvt.len_mult, 1));
        if (size > kMaxDecodedBytes)
            return nullptr;
        std::vector<Uint8> buffer(size);
        std::copy(data, data + len, buffer.begin());
        if (SDL_AUDIO_ISFLOAT(spec.format) && SDL_AUDIO_BITSIZE(spec.format) == 32)
            silenceNonFinite(buffer.data(), len, SDL_AUDIO_ISBIGENDIAN(spec.format));
        cvt.buf = buffer.data();
        cvt.len = int(len);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
            return nullptr;
        const int bytes = cvt.needed ? cvt.len_cvt : int(len);
        auto sound = std::make_shared<Sound>();
        const size_t frames = size_t(bytes) / (sizeof(float) * kChannels);
        if (frames == 0)
            return sound; // a valid sound too short to last one frame at the device's rate
        sound->samples.resize(frames * kChannels);
        std::memcpy(sound->samples.data(), buffer.data(), frames * kChannels * sizeof(float));
        // Huge finite samples may still overflow in the resampler; each sound stays within the
        // range the device plays, so a mix of a few can never overflow either.
        for (float& sample : sound->samples)
            sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        return sound;
    }

    // Waits until the voice has ended; false when the wait ran out first.
    bool waitUntilEnded(VoiceId id, qint64 remainingFrames)
    {
        QElapsedTimer clock;
        clock.start();
        const qint64 limit = remainingFrames * 1000 / kRate + kWaitSlackMs;
        while (voicePlaying(id)) {
            if (clock.elapsed() > limit)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
}

std::shared_ptr<const Sound> decodeWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || bytes.size() > kMaxFileBytes || !bytes.startsWith("RIFF")
        || bytes.mid(8, 4) != "WAVE")
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    if (!rw)
        return nullptr;
    SDL_AudioSpec spec {};
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &len))
        return nullptr;
    std::shared_ptr<const Sound> sound = convert(spec, data, len);
    SDL_FreeWAV(data);
    return sound;
}

std::shared_ptr<const Sound> loadWaveFile(const QString& path)
{
    // A regular file only: opening a pipe blocks until something writes to it, and a device
    // such as /dev/zero never ends.
    const QFileInfo info(forms::resolveNoCase(path));
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return nullptr;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return decodeWave(file.read(kMaxFileBytes + 1));
}

bool deviceAvailable() { return mixer().open(); }

void shutdown() { mixer().close(); }

bool playEffect(const std::shared_ptr<const Sound>& sound, const QString& name)
{
    if (!sound || !deviceAvailable())
        return false;
    if (sound->frames() == 0)
        return true; // ended as soon as begun: nothing goes to the device
    Mixer& m = mixer();
    const VoiceId id = m.nextId++;
    Voice voice { id, true, name, sound };
    const bool started = m.locked([&](std::vector<Voice>& voices) {
        if (std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.effect; }))
            return false; // busy: no queueing, no substitute
        voices.push_back(voice);
        return true;
    });
    if (!started)
        return false;
    report(Event::Started, voice);
    if (!waitUntilEnded(id, sound->frames()))
        stopVoice(id);
    return true;
}

VoiceId startVoice(const std::shared_ptr<const Sound>& sound, const QString& name)
{
    if (!sound || sound->frames() == 0 || !deviceAvailable())
        return 0;
    Mixer& m = mixer();
    Voice voice { m.nextId++, false, name, sound };
    m.locked([&](std::vector<Voice>& voices) { voices.push_back(voice); });
    report(Event::Started, voice);
    return voice.id;
}

void stopVoice(VoiceId id)
{
    Mixer& m = mixer();
    if (id == 0 || m.device == 0)
        return;
    std::optional<Voice> stopped
        = m.locked([&](std::vector<Voice>& voices) -> std::optional<Voice> {
              auto it = std::find_if(
                  voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
              if (it == voices.end())
                  return std::nullopt;
              Voice v = *it;
              voices.erase(it);
              return v;
          });
    if (stopped)
        report(Event::Stopped, *stopped);
}

bool voicePlaying(VoiceId id)
{
    Mixer& m = mixer();
    if (id == 0 || m.device == 0)
        return false;
    return m.locked([&](std::vector<Voice>& voices) {
        return std::any_of(
            voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
    });
}

void waitVoice(VoiceId id)
{
    Mixer& m = mixer();
    if (id == 0 || m.device == 0)
        return;
    const qint64 remaining = m.locked([&](std::vector<Voice>& voices) -> qint64 {
        auto it = std::find_if(
            voices.begin(), voices.end(), [&](const Voice& v) { return v.id == id; });
        return it == voices.end() ? 0 : it->sound->frames() - it->pos;
    });
    if (remaining > 0)
        waitUntilEnded(id, remaining);
}

void setObserver(std::function<void(const Event&)> observer)
{
    ObserverSlot& slot = observerSlot();
    std::lock_guard lock(slot.mutex);
    slot.observer = std::move(observer);
}

} // namespace audio
