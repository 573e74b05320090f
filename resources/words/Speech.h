#pragma once

// Spoken recordings: espeak-ng speaks, sox trims the silence, evens the loudness and stores
// 16-bit mono PCM at 22050 Hz.

#include "resources/words/WordList.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace content {

struct Recording {
    QString path; // where the wave file goes
    QString text; // what is said
    Voice voice = Voice::Neutral;
    double longest = 1.0; // seconds; a faster rate is tried while the recording is longer
    double lead = 0.02, tail = 0.06; // seconds of silence before and after the sound
};

// What decides a recording's sound; equal keys give equal files.
QString recordingKey(const Recording& r);

// Makes the recordings, several at a time; done() is called (from any thread) after each one.
// False with *error on the first failure.
bool makeRecordings(
    const QList<Recording>& recordings, QString* error, const std::function<void()>& done = {});

// A short, soft chime as a complete wave file.
QByteArray chime();
// A wave file of 16-bit mono samples at 22050 Hz.
QByteArray waveFile(const QList<qint16>& samples);

} // namespace content
