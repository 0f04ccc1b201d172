/*
 * Renders a clip by adding its layers into one buffer of doubles, then applying echo, length, fade
 * and gain. add_layer runs a layer's oscillators or noise through its filters and envelope; its
 * phases, filter memory and noise state start afresh for each layer. render makes room for the
 * echo before add_echo runs, folds or cuts what passes the clip's length, and sets the peak last,
 * once nothing else can change the level.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ge::sound {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Seeded noise, the same numbers on every machine.
class Noise {
  public:
    // A state of 0 would stay 0 through the shifts and give a constant, so seed 0 is replaced.
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        std::uint64_t v = state_ * 2685821657736338717ull;
        // The top 53 bits over 2^52 give [0, 2), and a double holds them exactly.
        return static_cast<double>(v >> 11) / 4503599627370496.0 - 1.0;  // [-1, 1)
    }

  private:
    std::uint64_t state_;
};

// One period of a wave at phase p (in cycles).
double oscillator(Wave wave, double p) {
    // floor also wraps negative phases, which frequency modulation can produce: -0.25 becomes
    // 0.75.
    double f = p - std::floor(p);
    switch (wave) {
        case Wave::sine:
            return std::sin(kTwoPi * f);
        case Wave::triangle:
            return f < 0.5 ? 4 * f - 1 : 3 - 4 * f;
        case Wave::square:
            return f < 0.5 ? 1.0 : -1.0;
        case Wave::saw:
            return 2 * f - 1;
        case Wave::noise:
            break;
    }
    return 0.0;
}

// Attack, exponential decay to the sustain level while held, exponential release after.
double envelope(const Envelope& e, double held, double t) {
    // Also gives the level the release starts from. A note let go halfway through its attack fades
    // from 0.5 and doesn't jump to the sustain level.
    auto level_while_held = [&](double s) {
        if (s < e.attack) return s / e.attack;
        double d = s - e.attack;
        if (e.decay <= 0) return e.sustain;
        // exp(-4.6) is about 0.01, so after `decay` seconds 1% of the drop is left: with sustain
        // 0.5 the level is then 0.505.
        return e.sustain + (1 - e.sustain) * std::exp(-4.6 * d / e.decay);
    };
    if (t < held) return level_while_held(t);
    double r = t - held;
    if (e.release <= 0 || r >= e.release) return 0.0;
    // Reaches -60 dB at the end of the release, then a short linear fade removes the rest.
    return level_while_held(held) * std::exp(-6.9 * r / e.release) * (1 - r / e.release);
}

class OnePole {
  public:
    OnePole(double cutoff) : a_(cutoff > 0 ? 1 - std::exp(-kTwoPi * cutoff / kSampleRate) : 1) {}
    // Keeps the last output, so call it once per sample, in order.
    double low(double x) { return y_ += a_ * (x - y_); }

  private:
    double a_;
    double y_ = 0.0;
};

void add_layer(const Layer& l, std::vector<double>& out) {
    auto first = static_cast<std::size_t>(std::lround(l.at * kSampleRate));
    auto count = static_cast<std::size_t>(std::ceil((l.dur + l.env.release) * kSampleRate));
    // Grows the buffer but doesn't shrink it: earlier layers may reach further.
    if (first + count > out.size()) out.resize(first + count, 0.0);

    Noise noise(l.seed);
    OnePole lowpass(l.lowpass);
    OnePole highpass_base(l.highpass);
    // Phases are summed step by step because the frequency changes; freq * t would bend the pitch
    // wrongly during a glide.
    double phase = 0.0;
    double mod_phase = 0.0;
    // An exponential glide: from 440 to 880 Hz it passes 622 Hz halfway, equal musical steps in
    // equal times.
    double glide = l.to ? std::log(*l.to / l.freq) : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Capped at 1, so the release stays on the target pitch.
        double progress = l.dur > 0 ? std::min(t / l.dur, 1.0) : 1.0;
        double freq = l.freq * std::exp(glide * progress);
        if (l.vibrato_depth != 0)
            freq *= std::pow(2.0, l.vibrato_depth / 12.0 * std::sin(kTwoPi * l.vibrato_rate * t));

        double v = 0.0;
        if (l.wave == Wave::noise) {
            v = noise.next();
        } else {
            double fm = 0.0;
            if (l.fm_ratio > 0) {
                double index = l.fm_index + (l.fm_index_end - l.fm_index) * progress;
                // Divided by 2 pi because oscillator takes its phase in cycles, not radians.
                fm = index * std::sin(kTwoPi * mod_phase) / kTwoPi;
                mod_phase += freq * l.fm_ratio / kSampleRate;
            }
            for (const auto& [ratio, amp] : l.partials)
                v += amp * oscillator(l.wave, phase * ratio + fm);
            phase += freq / kSampleRate;
        }
        if (l.lowpass > 0) v = lowpass.low(v);
        if (l.highpass > 0) v -= highpass_base.low(v);
        // The envelope comes after the filters, so their ringing fades with it.
        out[first + i] += l.amp * envelope(l.env, l.dur, t) * v;
    }
}

void add_echo(const Echo& echo, std::vector<double>& s) {
    if (echo.delay <= 0 || echo.mix <= 0) return;
    auto d = static_cast<std::size_t>(std::lround(echo.delay * kSampleRate));
    // A delay under half a sample rounds to 0, and the loop below would then read the sample it is
    // writing.
    if (d == 0) return;
    std::vector<double> wet(s.size(), 0.0);
    // Each pass feeds on the wet signal one delay earlier: with feedback 0.3 and mix 0.25 a click
    // returns at 0.25, 0.075, 0.0225.
    for (std::size_t i = d; i < s.size(); ++i) wet[i] = s[i - d] + echo.feedback * wet[i - d];
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += echo.mix * wet[i];
}

}  // namespace

std::vector<float> render(const Clip& clip) {
    std::vector<double> mix;
    double end = 0.0;
    for (const Layer& l : clip.layers) {
        add_layer(l, mix);
        end = std::max(end, l.end());
    }
    // Room for the echo to ring out.
    double tail = 0.0;
    if (clip.echo.delay > 0 && clip.echo.mix > 0) {
        // Counts repeats until the echo falls to 1%: feedback 0.3 needs 4, so a 0.12 s delay gets
        // 0.6 s of tail. Small or negative feedback skips the logarithm.
        double repeats = clip.echo.feedback > 0.01
                             ? std::ceil(std::log(0.01) / std::log(clip.echo.feedback))
                             : 1.0;
        tail = std::min(clip.echo.delay * (repeats + 1), 3.0);
    }
    double length = clip.length.value_or(end + tail);
    auto n = static_cast<std::size_t>(std::lround(length * kSampleRate));
    // add_echo doesn't lengthen the buffer, so the tail's room must exist before it runs.
    mix.resize(std::max(mix.size(), n) + static_cast<std::size_t>(tail * kSampleRate), 0.0);
    add_echo(clip.echo, mix);

    std::vector<double> out(n, 0.0);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        if (i < n)
            out[i] += mix[i];
        else if (clip.loop && n > 0)
            out[i % n] += mix[i];  // the tail rings on into the next loop
    }
    // A loop keeps its exact length and level at the seam, so it is neither trimmed nor faded.
    if (!clip.loop) {
        // Drop the inaudible end of the tail (below -60 dB of the peak).
        double loudest = 0.0;
        for (double v : out) loudest = std::max(loudest, std::abs(v));
        while (n > 1 && std::abs(out[n - 1]) < loudest * 0.001) --n;
        out.resize(n);
        // Fade the last 5 ms so a cut never clicks.
        std::size_t fade = std::min<std::size_t>(n, kSampleRate / 200);
        // Counts back from the end: the last sample is multiplied by 0, the one before by 1/220.
        for (std::size_t i = 0; i < fade; ++i) out[n - 1 - i] *= static_cast<double>(i) / fade;
    }

    double peak = 0.0;
    for (double v : out) peak = std::max(peak, std::abs(v));
    // A silent clip gets gain 0, not a division by zero.
    double gain = peak > 0 ? clip.peak / peak : 0.0;
    std::vector<float> samples(n);
    for (std::size_t i = 0; i < n; ++i) samples[i] = static_cast<float>(out[i] * gain);
    return samples;
}

}  // namespace ge::sound
