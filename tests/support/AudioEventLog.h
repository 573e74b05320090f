#pragma once
// Collects the sound layer's events for a test; Finished arrives from the device's thread.
#include "platform/audio/Audio.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <mutex>
#include <utility>

struct EventLog {
    std::mutex mutex;
    QList<audio::Event> events;

    EventLog()
    {
        audio::setObserver([this](const audio::Event& e) {
            std::lock_guard lock(mutex);
            events.append(e);
        });
    }
    ~EventLog() { audio::setObserver(nullptr); }
    QList<audio::Event> take()
    {
        std::lock_guard lock(mutex);
        return std::exchange(events, {});
    }
    // "+name" started, "=name" played to its end, "-name" cut off.
    QStringList summary()
    {
        QStringList out;
        std::lock_guard lock(mutex);
        for (const audio::Event& e : events) {
            const char mark = e.type == audio::Event::Started ? '+'
                : e.type == audio::Event::Finished            ? '='
                                                              : '-';
            out << QChar(mark) + QFileInfo(e.name).fileName();
        }
        return out;
    }
};
