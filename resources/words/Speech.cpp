/*
 * Turns each Recording into a wave file by running espeak-ng and sox as child processes, and
 * builds a chime wave in memory. speak() repeats three steps until the result fits: espeak-ng at a
 * rising rate, a sox pass that trims silence, and measure() reading sox's stats. A final sox pass
 * then sets gain and limiting, fades, pads and writes the file format. makeRecordings() shares the
 * recordings among worker threads through one atomic index. recordingKey() joins every input that
 * shapes the sound, and waveFile() writes the header and samples that chime() computes.
 */
#include "resources/words/Speech.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtMath>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace content {

namespace {

    // How the words are spoken. Change kPipeline whenever the steps below change: the recordings
    // are then spoken again.
    const char* const kPipeline = "espeak-sox-4";
    constexpr int kCalmRate = 130; // words per minute; espeak-ng speaks 175 by default
    // The loop stops once the rate reaches this: starting at 130 in steps of 15, it tries 130,
    // 145, 160, 175, 190 and 205, so a recording is spoken at most six times.
    constexpr int kFastestRate = 205;
    constexpr double kTargetRms = -16.5; // dBFS
    constexpr double kPeakCeiling = -1.0; // dBFS
    // The gain may push the peaks up to this many dB above kPeakCeiling, and sox's limiter takes
    // off that excess.
    constexpr double kMostLimiting = 4.0; // dB

    // Neutral falls through to the same voice as American, so recordingKey gives those two voices
    // equal keys.
    QString voiceName(Voice v)
    {
        switch (v) {
        case Voice::British:
            return QStringLiteral("en-gb");
        case Voice::American:
            return QStringLiteral("en-us");
        case Voice::Neutral:
            break;
        }
        return QStringLiteral("en-us");
    }

    struct Run {
        bool ok = false;
        QString output;
    };

    // Merged channels put stderr into output, so the failure messages built from it carry the
    // tool's own complaint; ok needs a normal exit with code 0.
    Run run(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, args);
        if (!process.waitForStarted(10000))
            return { false, QStringLiteral("%1 did not start").arg(program) };
        process.waitForFinished(60000);
        const QString output = QString::fromLocal8Bit(process.readAll());
        return { process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output };
    }

    struct Stats {
        double length = 0, rms = 0, peak = 0;
    };

    // Runs sox's stats with the null output "-n" and picks values out of the report by their line
    // labels. For example, a line "RMS lev dB   -22.31" gives -22.31. A reading of "-inf" (pure
    // silence) becomes -120, and a label that is missing parses as 0.
    bool measure(const QString& wave, Stats* stats, QString* error)
    {
        const Run r
            = run(QStringLiteral("sox"), { wave, QStringLiteral("-n"), QStringLiteral("stats") });
        if (!r.ok) {
            *error = QStringLiteral("sox could not measure %1: %2").arg(wave, r.output.trimmed());
            return false;
        }
        auto value = [&](const char* label) {
            const QRegularExpression re(
                QStringLiteral("^%1\\s+(-?[0-9.]+|-inf)").arg(QLatin1String(label)),
                QRegularExpression::MultilineOption);
            const QString text = re.match(r.output).captured(1);
            return text == QLatin1String("-inf") ? -120.0 : text.toDouble();
        };
        stats->length = value("Length s");
        stats->rms = value("RMS lev dB");
        stats->peak = value("Pk lev dB");
        return true;
    }

    // Speaks one recording; a word spoken too long for the games is said a little faster.
    bool speak(const Recording& rec, const QString& scratch, QString* error)
    {
        const QString raw = scratch + QStringLiteral("/raw.wav");
        const QString trimmed = scratch + QStringLiteral("/trimmed.wav");
        Stats stats;
        // Each pass overwrites raw.wav and trimmed.wav in scratch, so stats always describe the
        // latest rate.
        for (int rate = kCalmRate;; rate += 15) {
            Run r = run(QStringLiteral("espeak-ng"),
                { "-v", voiceName(rec.voice), "-s", QString::number(rate), "-w", raw, rec.text });
            if (!r.ok) {
                *error = QStringLiteral("espeak-ng could not say \"%1\": %2")
                             .arg(rec.text, r.output.trimmed());
                return false;
            }
            // Trim the silence at both ends.
            r = run(QStringLiteral("sox"),
                { "-R", raw, trimmed, "silence", "1", "0.01", "0.3%", "reverse", "silence", "1",
                    "0.01", "0.3%", "reverse" });
            if (!r.ok) {
                *error = QStringLiteral("sox could not trim \"%1\": %2")
                             .arg(rec.text, r.output.trimmed());
                return false;
            }
            if (!measure(trimmed, &stats, error))
                return false;
            // The silence added below is part of the length the games hear.
            if (stats.length + rec.lead + rec.tail <= rec.longest || rate >= kFastestRate)
                break;
        }
        // Even loudness: bring the sound to one RMS level; sox's limiter keeps the loudest
        // peaks from clipping, and is never asked to take off more than a little.
        const double gain
            = std::min(kTargetRms - stats.rms, kPeakCeiling - stats.peak + kMostLimiting);
        // -R and -D (repeatable mode, no dither) keep equal inputs producing equal bytes. The fade
        // gives a 5 ms rise and a 15 ms fall to the end, and the pad adds lead and tail, which the
        // loop above already counted.
        const Run r = run(QStringLiteral("sox"),
            { "-R", "-D", trimmed, "-t", "wav", "-e", "signed-integer", "-b", "16", "-c", "1", "-r",
                "22050", rec.path, "gain", "-l", QString::number(gain, 'f', 2), "fade", "t",
                "0.005", "0", "0.015", "pad", QString::number(rec.lead),
                QString::number(rec.tail) });
        if (!r.ok) {
            *error = QStringLiteral("sox could not write %1: %2").arg(rec.path, r.output.trimmed());
            return false;
        }
        return true;
    }

} // namespace

// The key holds the starting rate, not the rate finally used, because the final rate follows from
// the other fields plus the text.
QString recordingKey(const Recording& r)
{
    return QStringList { QLatin1String(kPipeline), voiceName(r.voice), QString::number(kCalmRate),
        QString::number(r.longest), QString::number(r.lead), QString::number(r.tail), r.text }
        .join(QLatin1Char('|'));
}

bool makeRecordings(
    const QList<Recording>& recordings, QString* error, const std::function<void()>& done)
{
    if (recordings.isEmpty())
        return true;
    // Each worker claims recordings with next++, so every index is spoken by exactly one thread.
    std::atomic<int> next { 0 };
    std::atomic<bool> failed { false };
    std::mutex lock;
    const int workers = std::clamp(QThread::idealThreadCount(), 1, 16);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            // Each worker needs its own folder because speak() always writes the same raw.wav and
            // trimmed.wav names.
            QTemporaryDir scratch;
            // After a failure no new recording is claimed, but recordings already in progress
            // finish.
            for (int i = next++; i < recordings.size() && !failed; i = next++) {
                QString problem;
                if (!scratch.isValid())
                    problem = QStringLiteral("cannot make a temporary folder");
                else if (speak(recordings[i], scratch.path(), &problem)) {
                    if (done)
                        done();
                    continue;
                }
                // The lock and exchange let only the first failing worker write *error; later
                // failures are dropped.
                const std::lock_guard guard(lock);
                if (!failed.exchange(true))
                    *error = problem;
            }
        });
    }
    // All threads must be joined before returning, because the lambdas hold references to this
    // function's locals.
    for (std::thread& t : threads)
        t.join();
    return !failed;
}

// Writes the 44-byte PCM header followed by the samples. The RIFF size is the file length less 8:
// for example, 100 samples give 200 data bytes and a RIFF size of 236. The byte rate is 44100,
// with 2-byte blocks.
QByteArray waveFile(const QList<qint16>& samples)
{
    const quint32 rate = 22050, dataBytes = quint32(samples.size()) * 2;
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (const qint16 s : samples)
        u16(quint16(s));
    return out;
}

QByteArray chime()
{
    // A bell-like C major chord that rings out within 0.16 s: quick attack, soft decay.
    const int rate = 22050;
    // 0.16 × 22050 = 3528 samples.
    const int count = int(0.16 * rate);
    const struct {
        double frequency, level;
    } partials[] = { { 1046.5, 0.22 }, { 1568.0, 0.12 }, { 2093.0, 0.07 }, { 3136.0, 0.025 } };
    QList<qint16> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        // The attack ramps up over the first 4 ms (about 88 samples). The release ramps down over
        // the last 12 ms and reaches exactly 0 on the final sample, so the file ends in silence.
        const double attack = std::min(1.0, t / 0.004);
        const double release = std::min(1.0, (count - 1 - i) / (0.012 * rate));
        double v = 0;
        for (const auto& p : partials)
            v += p.level * std::sin(2 * M_PI * p.frequency * t) * std::exp(-t * p.frequency / 45.0);
        samples.append(qint16(std::lround(v * attack * release * 32767)));
    }
    return waveFile(samples);
}

} // namespace content
