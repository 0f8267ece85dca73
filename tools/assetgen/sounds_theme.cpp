// The theme: a marching tune in D minor, sixteen bars of melody over bass,
// arpeggio and drums. It is rendered onto a ring of samples one loop long, so
// whatever still rings past the last bar sounds over the first: played round
// and round, the loop has no seam and no click.
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "sounds_theme.h"

namespace assetgen::sound {
namespace {

constexpr int samples_per_eighth = 5012;  // about 132 beats a minute
constexpr int eighths_per_bar = 8;
constexpr int bars = 16;
constexpr int loop_length = samples_per_eighth * eighths_per_bar * bars;

// The melody, bar by bar: a note name and its length in eighths ("-" rests).
constexpr const char* melody[bars] = {
    "A4 2 D5 2 E5 2 F5 2",     "E5 3 D5 1 A4 4",          "Bb4 2 D5 2 F5 2 D5 2",  "E5 2 C5 2 G4 4",
    "A4 2 D5 2 E5 2 F5 2",     "G5 3 F5 1 E5 2 D5 2",     "E5 2 C#5 2 A4 2 C#5 2", "E5 6 - 2",
    "F5 2 F5 1 G5 1 F5 2 D5 2", "E5 2 E5 1 F5 1 E5 2 C5 2", "D5 2 F5 2 A5 2 F5 2",   "G5 2 Bb5 2 A5 2 G5 2",
    "F5 2 D5 2 Bb4 2 D5 2",    "C#5 2 E5 2 A5 4",         "F5 2 E5 2 D5 2 C#5 2",  "E5 2 C#5 2 A4 4",
};

// The chord of each bar: its root and whether its third is major.
struct Chord {
  const char* root;
  bool major;
};
constexpr Chord chords[bars] = {
    {"D3", false}, {"D3", false}, {"Bb2", true}, {"C3", true},  {"D3", false}, {"G2", false},
    {"A2", true},  {"A2", true},  {"Bb2", true}, {"C3", true},  {"D3", false}, {"G2", false},
    {"Bb2", true}, {"A2", true},  {"D3", false}, {"A2", true},
};

// Drums over one bar, by eighth: k kick, s snare, h hat, . nothing.
constexpr const char* drum_bar = "khshkhsh";

int note_number(const std::string& name) {
  static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::logic_error("bad note " + name);
  int n = semitones[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') ++n, ++at;
  else if (name[at] == 'b') --n, ++at;
  return n + 12 * (name[at] - '0' + 1);
}

double frequency(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Harmonic amplitudes of the three voices, kept below 8 kHz so they stay clean.
enum class Wave { pulse, triangle, saw };
double harmonic(Wave wave, int n) {
  switch (wave) {
    case Wave::pulse: return std::sin(std::numbers::pi * n * 0.25) / n;
    case Wave::triangle: return n % 2 ? ((n / 2) % 2 ? -1.0 : 1.0) / (n * n) : 0.0;
    case Wave::saw: return 1.0 / n;
  }
  return 0;
}

struct Ring {
  Samples samples = Samples(loop_length, 0.0f);
  void add(long at, float value) { samples[std::size_t(at % loop_length)] += value; }
};

// One note: attack, a short decay to the sustain, release after the gate.
void play(Ring& ring, Wave wave, int note, long start, int eighths, double level) {
  const double hz = frequency(note);
  const int gate = eighths * samples_per_eighth - to_samples(0.03);
  const int release = to_samples(0.06), attack = to_samples(0.004), decay = to_samples(0.09);
  std::vector<double> amplitudes;
  for (int n = 1; n * hz < 8000; ++n) amplitudes.push_back(harmonic(wave, n));
  for (int i = 0; i < gate + release; ++i) {
    double envelope = i < attack ? double(i) / attack
                                 : 0.7 + 0.3 * std::exp(-double(i - attack) / decay);
    if (i >= gate) envelope *= 1.0 - double(i - gate) / release;
    double value = 0;
    const double phase = 2 * std::numbers::pi * hz * i / rate;
    for (std::size_t n = 0; n < amplitudes.size(); ++n) value += amplitudes[n] * std::sin(phase * (n + 1));
    ring.add(start + i, float(value * envelope * level));
  }
}

void drum(Ring& ring, char kind, long start, Noise& noise) {
  Filter filter;
  const int length = to_samples(kind == 'k' ? 0.16 : kind == 's' ? 0.12 : 0.03);
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    const double t = double(i) / length, fade = std::pow(1 - t, 2);
    double value = 0;
    if (kind == 'k') {
      phase += 2 * std::numbers::pi * (45 + 75 * (1 - t) * (1 - t)) / rate;
      value = 0.55 * std::sin(phase) * fade;
    } else if (kind == 's') {
      filter.set(1900, 1.2);
      value = 0.22 * filter.band(noise.next()) * fade;
    } else {
      value = 0.05 * noise.next() * fade;
    }
    ring.add(start + i, float(value));
  }
}

void play_melody(Ring& ring) {
  for (int bar = 0; bar < bars; ++bar) {
    std::istringstream notes(melody[bar]);
    long at = long(bar) * eighths_per_bar * samples_per_eighth;
    std::string name;
    int eighths = 0;
    while (notes >> name >> eighths) {
      if (name != "-") play(ring, Wave::pulse, note_number(name), at, eighths, 0.30);
      at += long(eighths) * samples_per_eighth;
    }
  }
}

void play_accompaniment(Ring& ring) {
  Noise noise(99);
  for (int bar = 0; bar < bars; ++bar) {
    const long bar_start = long(bar) * eighths_per_bar * samples_per_eighth;
    const int root = note_number(chords[bar].root);
    const int tones[4] = {root, root + (chords[bar].major ? 4 : 3), root + 7, root + 12};
    static constexpr int bass_steps[4] = {0, 2, 3, 2};  // root, fifth, octave, fifth
    for (int beat = 0; beat < 4; ++beat)
      play(ring, Wave::triangle, tones[bass_steps[beat]], bar_start + 2L * beat * samples_per_eighth, 2, 0.45);
    for (int e = 0; e < eighths_per_bar; ++e) {
      const long at = bar_start + long(e) * samples_per_eighth;
      play(ring, Wave::saw, tones[e % 4] + 12, at, 1, 0.06);
      if (drum_bar[e] != '.') drum(ring, drum_bar[e], at, noise);
    }
  }
}

}  // namespace

Samples theme() {
  Ring ring;
  play_melody(ring);
  play_accompaniment(ring);
  normalise(ring.samples, 0.8f);
  return ring.samples;
}

}  // namespace assetgen::sound
