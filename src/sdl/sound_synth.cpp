/*
 * Makes sound effects and tunes from a table that pairs a clip path with a recipe. SynthesiseClip
 * looks the path up, settles the length and gives the recipe a Mixdown, where Add sums notes into
 * one float buffer; Stereo then limits the sum and writes it to both channels. Recipes may place
 * notes past the end, since Add drops what does not fit, and some of them ignore the length they
 * are given.
 */
#include "sdl/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace pa {
namespace {

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
  float start;   // seconds
  float length;  // seconds
  float pitch;   // semitones from A4 (440 Hz)
  float volume;  // 0..1
  Wave wave = Wave::Square;
  float slide = 0;  // semitones per second
};

float Frequency(float semitones) { return 440.0f * std::pow(2.0f, semitones / 12.0f); }

class Mixdown {
 public:
  explicit Mixdown(float seconds)
      : samples_(static_cast<std::size_t>(std::max(seconds, 0.01f) * kSynthRate), 0.0f) {}

  // Runs an oscillator whose phase counts in cycles from 0 to 1. A note's start must not be
  // negative, as it becomes an unsigned index.
  void Add(const Note& n) {
    const auto first = static_cast<std::size_t>(n.start * kSynthRate);
    const auto count = static_cast<std::size_t>(n.length * kSynthRate);
    const float base = Frequency(n.pitch) / kSynthRate;
    // A factor applied to step on each sample, so it compounds: a slide of 12 doubles the
    // frequency over one second.
    const float slide = std::pow(2.0f, n.slide / 12.0f / kSynthRate);  // per sample
    // Brings the note down to e^-2.5, about 8% of its volume, by its end; notes under 20 ms fall
    // at the rate of a 20 ms one.
    const float fall = std::exp(-2.5f / (std::max(n.length, 0.02f) * kSynthRate));
    float step = base;
    float phase = 0;
    float decay = 1;
    // The xorshift state, which must not start at zero or it would stay there. The fixed start
    // gives every noise note the same sequence, and pitch plays no part in it.
    std::uint32_t noise = 0x9E3779B9u;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kSynthRate;
      phase += step;
      phase -= std::floor(phase);
      step *= slide;
      decay *= fall;
      float v = 0;
      switch (n.wave) {
        case Wave::Sine:
          v = std::sin(2 * std::numbers::pi_v<float> * phase);
          break;
        case Wave::Square:
          v = phase < 0.5f ? 0.6f : -0.6f;
          break;
        case Wave::Triangle:
          v = 4 * std::fabs(phase - 0.5f) - 1;
          break;
        case Wave::Noise:
          noise ^= noise << 13;
          noise ^= noise >> 17;
          noise ^= noise << 5;
          v = static_cast<float>(noise & 0xFFFF) / 32768.0f - 1;
          break;
      }
      // A quick attack and release keep notes from clicking.
      const float attack = std::min(1.0f, t / 0.004f);
      const float release = std::min(1.0f, (n.length - t) / 0.01f);
      samples_[first + i] += v * n.volume * attack * release * decay;
    }
  }

  std::vector<std::int16_t> Stereo() const {
    std::vector<std::int16_t> out(samples_.size() * 2);
    constexpr std::size_t kFade = kSynthRate / 100;  // the last 10 ms, so a cut never clicks
    for (std::size_t i = 0; i < samples_.size(); ++i) {
      // Counts the samples still to go, 1 at the last one, which is therefore scaled by 1/441
      // rather than cut off at full level.
      const std::size_t left = samples_.size() - i;
      const float fade = left < kFade ? static_cast<float>(left) / kFade : 1.0f;
      // Overlapping notes can add up to more than 1, which without the clamp could overflow 16
      // bits; full level comes out as 26000 of 32767.
      const float v = std::clamp(samples_[i] * fade, -1.0f, 1.0f);
      out[2 * i] = out[2 * i + 1] = static_cast<std::int16_t>(std::lround(v * 26000.0f));
    }
    return out;
  }

 private:
  std::vector<float> samples_;
};

using Recipe = std::function<void(Mixdown& mix, float length)>;

struct SoundEntry {
  std::string_view path;
  float natural_length;  // seconds, when the clip gives none
  Recipe make;
};

// Semitones from A4 of the C major scale degrees used by the tunes.
constexpr float kScale[] = {-9, -7, -5, -4, -2, 0, 2, 3, 5, 7, 8, 10, 12};

// The second note, seven semitones up, enters halfway through the first and ends at 0.115 s,
// inside the 0.14 s of the shortest clips that use it.
Recipe Blip(float pitch) {
  return [pitch](Mixdown& m, float) {
    m.Add({0, 0.09f, pitch, 0.35f, Wave::Square});
    m.Add({0.045f, 0.07f, pitch + 7, 0.2f, Wave::Square});
  };
}

// Each note lasts 1.6 gaps and so overlaps the next. Base 12, step 5, three notes and a gap of
// 0.07 give pitches 12, 17 and 22 at 0, 0.07 and 0.14 s, ending at about 0.25 s.
Recipe Arpeggio(float base, float step, int notes, float gap, float volume, Wave wave) {
  return [=](Mixdown& m, float) {
    for (int i = 0; i < notes; ++i) {
      m.Add({static_cast<float>(i) * gap, gap * 1.6f, base + step * static_cast<float>(i), volume,
             wave});
    }
  };
}

// A cheerful looping chiptune: melody over a bass line, filling the whole length.
Recipe Tune(int seed) {
  return [seed](Mixdown& m, float length) {
    const float beat = 0.16f - 0.01f * static_cast<float>(seed % 3);
    int step = 0;
    for (float t = 0; t + beat <= length; t += beat, ++step) {
      // Steps 0 to 4 of seed 0 give degrees 0, 3, 6, 1 and 5; the second term shifts the pattern
      // every four steps. The remainder plus 2 keeps the index at 2 to 9, inside kScale, as long
      // as seed is not negative.
      const int degree = (step * (3 + seed) + (step / 4) * (seed + 1)) % 8;
      m.Add({t, beat * 0.9f, kScale[degree + 2], 0.16f, Wave::Square});
      if (step % 2 == 0) {
        // The bass takes one of the four lowest degrees, two octaves down, and moves on every
        // eight steps.
        const float root = kScale[(step / 8 + seed) % 4] - 24;
        m.Add({t, beat * 1.8f, root, 0.22f, Wave::Triangle});
      }
    }
  };
}

void Train(Mixdown& m, float length) {
  for (float t = 0; t + 0.2f <= length; t += 0.2f) {
    m.Add({t, 0.12f, -20, 0.3f, Wave::Noise});
  }
  m.Add({0, std::min(length, 1.2f), 10, 0.2f, Wave::Square});
  m.Add({0, std::min(length, 1.2f), 14, 0.15f, Wave::Square});
}

void Tick(Mixdown& m, float) { m.Add({0, 0.03f, 24, 0.25f, Wave::Square}); }

// Slides up 40 semitones a second: 18 over its 0.45 s, from -5 to 13.
void Whoosh(Mixdown& m, float) { m.Add({0, 0.45f, -5, 0.25f, Wave::Triangle, 40}); }

void Ding(Mixdown& m, float) {
  m.Add({0, 0.3f, 19, 0.35f, Wave::Sine});
  m.Add({0, 0.3f, 31, 0.12f, Wave::Sine});
}

void Coins(Mixdown& m, float length) {
  for (float t = 0; t + 0.07f <= length; t += 0.08f) {
    m.Add({t, 0.06f, 27, 0.2f, Wave::Square});
    m.Add({t + 0.02f, 0.05f, 34, 0.12f, Wave::Sine});
  }
}

void Fanfare(Mixdown& m, float) {
  constexpr float kNotes[] = {3, 7, 10, 15};
  for (int i = 0; i < 4; ++i) {
    m.Add({static_cast<float>(i) * 0.12f, i == 3 ? 0.5f : 0.14f, kNotes[i], 0.3f, Wave::Square});
  }
}

// The last note starts at 0.75 s and sinks from -8 to -9.8 by 1.35 s; a shorter clip cuts it off.
void Lose(Mixdown& m, float) {
  constexpr float kNotes[] = {0, -1, -2};
  for (int i = 0; i < 3; ++i) {
    m.Add({static_cast<float>(i) * 0.25f, 0.28f, kNotes[i] - 5, 0.3f, Wave::Triangle});
  }
  m.Add({0.75f, 0.6f, -8, 0.3f, Wave::Triangle, -3});
}

void CardFlick(Mixdown& m, float) {
  m.Add({0, 0.06f, 20, 0.3f, Wave::Noise});
  m.Add({0, 0.05f, 12, 0.1f, Wave::Triangle, -60});
}

// Built on the first call and then shared; paths must be unique, as the lookup stops at the first
// match.
const std::vector<SoundEntry>& Sounds() {
  static const std::vector<SoundEntry> kSounds = {
      // Little Mary: one stake blip per symbol, higher for the better paying ones.
      {"Audio/Put01", 0.14f, Blip(0)},
      {"Audio/Put02", 0.14f, Blip(2)},
      {"Audio/Put03", 0.14f, Blip(4)},
      {"Audio/Put04", 0.14f, Blip(5)},
      {"Audio/Put05", 0.14f, Blip(7)},
      {"Audio/Put06", 0.14f, Blip(9)},
      {"Audio/Put07", 0.14f, Blip(11)},
      {"Audio/Put08", 0.3f, Arpeggio(12, 5, 3, 0.07f, 0.3f, Wave::Square)},
      {"MaLi/Audio/Put01", 0.35f, Arpeggio(0, 4, 6, 0.05f, 0.25f, Wave::Square)},
      {"Audio/MUSIC_03", 8, Tune(0)},
      {"Audio/MUSIC_04", 8, Tune(1)},
      {"Audio/MUSIC_05", 8, Tune(2)},
      {"Audio/MUSIC_06", 8, Tune(3)},
      {"Audio/Train", 3, Train},
      {"Audio/BAR_Win01", 0.6f, Arpeggio(7, 5, 5, 0.08f, 0.3f, Wave::Square)},
      {"Audio/add_coin", 1, Coins},
      {"Audio/HaveWin1", 0.9f, Fanfare},
      {"Audio/Lose1", 1.4f, Lose},
      {"MaLi/Audio/RunLight", 0.05f, Tick},
      {"MaLi/Audio/SendLight", 0.5f, Whoosh},
      {"MaLi/Audio/SendLight_Ok", 0.3f, Ding},
      // Poker and its compare game.
      {"5PK/Sound/Btn01", 0.15f, Blip(3)},
      {"5PK/Sound/Btn02", 0.15f, Blip(7)},
      {"5PK/Sound/Btn03", 0.2f, Arpeggio(10, 5, 2, 0.07f, 0.3f, Wave::Square)},
      {"5PK/Sound/Win", 1.5f, Fanfare},
      {"5PK/Sound/Lose", 0.8f, Lose},
      {"5PK/Sound/AddCoin", 1, Coins},
      {"5PK/Sound/OutCard", 0.15f, CardFlick},
      {"5PK/Sound/PlayMusic", 8, Tune(7)},
      {"5PK/Sound/MUSIC06", 8, Tune(4)},
      {"5PK/Sound/MUSIC07", 8, Tune(5)},
      {"5PK/Sound/CompareMusic", 8, Tune(6)},
      {"5PK/Sound/CompareBtn01", 0.14f, Blip(3)},
      {"5PK/Sound/CompareBtn02", 0.14f, Blip(8)},
      {"5PK/Sound/CompareBtn03", 0.14f, Blip(12)},
      {"5PK/Sound/CompareWin", 0.9f, Fanfare},
      {"5PK/Sound/CompareLose", 1.4f, Lose},
      {"5PK/Sound/CompareAddCoin", 1, Coins},
      {"5PK/Sound/CompareOutCard", 0.1f, CardFlick},
  };
  return kSounds;
}

}  // namespace

std::vector<std::int16_t> SynthesiseClip(std::string_view path, float seconds, bool& known) {
  const auto& sounds = Sounds();
  const auto it = std::find_if(sounds.begin(), sounds.end(),
                               [&](const SoundEntry& s) { return s.path == path; });
  known = it != sounds.end();
  const float natural = known ? it->natural_length : 0.15f;
  const float length = seconds > 0 ? seconds : natural;
  Mixdown mix(length);
  if (known) {
    it->make(mix, length);
  } else {
    // The hash gives a path the same one of twelve pitches, 0 to 11, each time within a run.
    const auto pitch = static_cast<float>(std::hash<std::string_view>{}(path) % 12);
    Blip(pitch)(mix, length);
  }
  return mix.Stereo();
}

}  // namespace pa
