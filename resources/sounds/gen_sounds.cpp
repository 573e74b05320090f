// Synthesises the program's six short effects as PCM WAVE files into the folder given as the
// only argument. Deterministic: the same program writes the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Effect {
    const char* name;
    int rate;
    int channels;
    double seconds;
    std::function<double(double)> voice; // sample at time t, in [-1, 1]
};

double sine(double freq, double t) { return std::sin(kTwoPi * freq * t); }

// Rises linearly over attack seconds, then falls exponentially with the time constant decay.
double pluck(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

// 1 inside [start, end] with short linear ramps, 0 outside.
double gate(double t, double start, double end, double attack, double release)
{
    if (t < start || t > end)
        return 0;
    return std::min({ 1.0, (t - start) / attack, (end - t) / release });
}

// A bell-like note: the fundamental with a little of its second and third harmonics.
double bell(double freq, double t)
{
    return sine(freq, t) + 0.3 * sine(2 * freq, t) * std::exp(-t / 0.05) + 0.1 * sine(3 * freq, t);
}

// A soft brass-like note: falling harmonic weights.
double horn(double freq, double t)
{
    return sine(freq, t) + 0.45 * sine(2 * freq, t) + 0.25 * sine(3 * freq, t)
        + 0.06 * sine(4 * freq, t);
}

// Deterministic noise in [-1, 1].
double noise(double t)
{
    uint32_t x = uint32_t(t * 1e6) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return double(x) / 2147483648.0 - 1.0;
}

double click(double t)
{
    const double body = 0.55 * pluck(t, 0.001, 0.012) * sine(900, t)
        + 0.2 * pluck(t, 0.001, 0.006) * sine(1750, t);
    return body + 0.08 * pluck(t, 0.0005, 0.003) * noise(t);
}

double clickButton(double t) { return 0.5 * pluck(t, 0.0005, 0.008) * sine(1500, t); }

double correct(double t)
{
    // C6 then G6: a rising fifth.
    return 0.32 * pluck(t, 0.004, 0.12) * bell(1046.5, t)
        + 0.32 * pluck(t - 0.08, 0.004, 0.12) * bell(1568.0, t - 0.08);
}

double incorrect(double t)
{
    const double f = 140.0;
    const double tone = std::tanh(2.0 * sine(f, t)) + std::tanh(2.0 * sine(f * 1.01, t));
    return 0.1 * gate(t, 0, 0.28, 0.015, 0.08) * tone;
}

double loose(double t)
{
    auto voice = [](double freq, double t) {
        return sine(freq, t) + 0.3 * sine(2 * freq, t) + 0.12 * sine(3 * freq, t);
    };
    const double vibrato = 1.0 + 0.01 * sine(5.5, t);
    // "Oh": a short steady note.
    const double oh = gate(t, 0, 0.2, 0.015, 0.04) * voice(415.0 * vibrato, t);
    // "No": a glide down from 370 Hz to 262 Hz; the phase is the integral of the frequency.
    double no = 0;
    if (t >= 0.23) {
        const double u = t - 0.23, span = 0.26;
        const double f0 = 370.0, f1 = 262.0;
        const double phase = f0 * u + (f1 - f0) * u * u / (2 * span);
        no = gate(t, 0.23, 0.49, 0.015, 0.08)
            * (std::sin(kTwoPi * phase * vibrato) + 0.3 * std::sin(2 * kTwoPi * phase)
                + 0.12 * std::sin(3 * kTwoPi * phase));
    }
    return 0.3 * (oh + no);
}

double win(double t)
{
    // C5 E5 G5, short, then C6 held to the end.
    const double notes[] = { 523.25, 659.25, 783.99 };
    double s = 0;
    for (int i = 0; i < 3; ++i) {
        const double start = 0.08 * i;
        s += gate(t, start, start + 0.09, 0.006, 0.03) * horn(notes[i], t - start);
    }
    // The held top note with fewer overtones, so that it rings rather than blares.
    const double u = t - 0.24;
    s += gate(t, 0.24, 0.54, 0.006, 0.12) * (0.6 + 0.4 * std::exp(-u / 0.08))
        * (sine(1046.5, u) + 0.3 * sine(2093.0, u) + 0.1 * sine(3139.5, u));
    return 0.3 * s;
}

void put16(std::string& out, uint16_t v)
{
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void put32(std::string& out, uint32_t v)
{
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

bool write(const Effect& e, const std::string& folder)
{
    const long frames = std::lround(e.seconds * e.rate);
    const long fade = e.rate / 200; // the last 5 ms end at silence
    std::string data;
    for (long i = 0; i < frames; ++i) {
        double s = e.voice(double(i) / e.rate);
        if (i >= frames - fade)
            s *= double(frames - 1 - i) / fade;
        const auto v = int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        for (int c = 0; c < e.channels; ++c)
            put16(data, uint16_t(v));
    }
    std::string file = "RIFF";
    put32(file, uint32_t(36 + data.size()));
    file += "WAVEfmt ";
    put32(file, 16);
    put16(file, 1); // PCM
    put16(file, uint16_t(e.channels));
    put32(file, uint32_t(e.rate));
    put32(file, uint32_t(e.rate * e.channels * 2));
    put16(file, uint16_t(e.channels * 2));
    put16(file, 16);
    file += "data";
    put32(file, uint32_t(data.size()));
    file += data;

    const std::string path = folder + "/" + e.name + ".wav";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const Effect effects[] = {
        { "CLICK", 44100, 2, 0.25, click },
        { "CLICKBUTTON", 22050, 1, 0.07, clickButton },
        { "CORRECT", 44100, 2, 0.34, correct },
        { "INCORRECT", 44100, 2, 0.28, incorrect },
        { "LOOSE", 44100, 2, 0.49, loose },
        { "WIN", 44100, 2, 0.54, win },
    };
    for (const Effect& e : effects) {
        if (!write(e, argv[1])) {
            std::fprintf(stderr, "cannot write %s into %s\n", e.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
