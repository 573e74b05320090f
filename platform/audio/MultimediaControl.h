#pragma once
// A recording player driven like a multimedia control: properties are set, then a command runs.
//
//   DeviceType = "WaveAudio"; Command = "Close"; FileName = path; Wait = True; Command = "Open";
//   Notify = True; Wait = False; Command = "Play"
//
// "Close" stops and forgets whatever plays; "Open" loads the file (any PCM WAVE, decoded by its
// content); "Play" starts it from the beginning and, with Wait set, returns when it has ended;
// "Stop" cuts it off. Wait and Notify apply to the next command only. A failing command changes
// nothing else and reports false; a failed "Open" leaves the device closed.
#include "platform/audio/Audio.h"

#include <QString>

namespace audio {

class MciDevice {
public:
    virtual ~MciDevice() = default;
    virtual void setDeviceType(const QString& type) = 0;
    virtual void setFileName(const QString& path) = 0;
    virtual void setNotify(bool notify) = 0;
    virtual void setWait(bool wait) = 0;
    virtual bool setCommand(const QString& command) = 0;
};

// The device on the real sound output.
class MultimediaControl : public MciDevice {
public:
    ~MultimediaControl() override;
    void setDeviceType(const QString& type) override { deviceType = type; }
    void setFileName(const QString& path) override { fileName = path; }
    void setNotify(bool n) override { notify = n; }
    void setWait(bool w) override { wait = w; }
    bool setCommand(const QString& command) override;

    bool isOpen() const { return sound != nullptr; }
    bool isPlaying() const { return voicePlaying(voice); }

private:
    bool run(const QString& command, bool waiting);
    void close();

    QString deviceType;
    QString fileName;
    bool notify = false;
    bool wait = false;
    std::shared_ptr<const Sound> sound;
    VoiceId voice = 0;
};

} // namespace audio
