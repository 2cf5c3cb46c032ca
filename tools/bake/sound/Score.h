#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/sound/SoundSource.h"

namespace Pelmar::Bake {

/// A tune with its sections, chords and patterns written out as notes. Times are in beats, four to the bar.
struct Score {
  struct Voice {
    std::string name;
    int program = 0;          // General MIDI, from 0
    std::optional<int> drum;  // the key of a percussion voice
    double gain = 0;          // dB, at most 0
    double pan = 0;           // -1 to 1
    double reverb = 0;        // 0 to 1
    double hold = 1;          // the part of its written length for which a note sounds
    int low = 0;              // chords are built upward from this key
    int shift = 0;            // semitones
  };

  struct Note {
    std::size_t voice;
    double start, length;
    int key, velocity;
  };

  double tempo = 0;
  double beats = 0;
  std::vector<Voice> voices;
  std::vector<Note> notes;

  double Seconds() const { return beats * 60 / tempo; }
};

Score ReadScore(const SoundSource& tune);

/// A standard MIDI file that runs on for `tail` seconds after the last bar.
std::string ToMidi(const Score& score, double tail);

}  // namespace Pelmar::Bake
