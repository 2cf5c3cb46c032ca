/*
 * Turns a Score into the bytes of a one-track MIDI file. ToMidi gathers the tempo, the channel
 * setup, the notes and the end mark in a map sorted by tick, then writes them out with the gaps
 * between their ticks. The channel list from SetUpChannels runs parallel to score.voices, so a
 * note's voice index finds both its voice and its channel.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "bake/sound/Score.h"

namespace Pelmar::Bake {
namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kDrumChannel = 9;
constexpr int kNoteOff = 0x80, kNoteOn = 0x90, kControl = 0xB0, kProgram = 0xC0, kMeta = 0xFF;
constexpr int kVolume = 7, kPan = 10, kReverb = 91;
constexpr int kSetTempo = 0x51, kEndOfTrack = 0x2F;
constexpr int kDrumReverb = 28;

/// Messages by tick; those of one tick stay in the order in which they were added.
using Events = std::multimap<long, std::vector<int>>;

long TickOf(double beat) { return std::lround(beat * kTicksPerBeat); }
int SevenBits(double part) { return static_cast<int>(std::lround(127 * part)); }

/// MIDI's volumes and velocities are heard squared.
double Attenuation(double decibels) { return std::pow(10, decibels / 40); }

std::string BigEndian(std::size_t value, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
  return bytes;
}

// Seven bits to a byte, highest group first, with the top bit set on each byte but the last: 480
// becomes 0x83 0x60. Gaps between sorted ticks are never negative, which the loop relies on.
std::string VariableLength(long value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) > 0) bytes.insert(bytes.begin(), static_cast<char>((value & 0x7F) | 0x80));
  return bytes;
}

/// Gives each instrument a channel and sets it up; returns the channels by voice.
std::vector<int> SetUpChannels(const Score& score, Events& events) {
  events.insert({0, {kControl | kDrumChannel, kVolume, 127}});
  events.insert({0, {kControl | kDrumChannel, kReverb, kDrumReverb}});
  std::vector<int> channels;
  int next = 0;
  for (const Score::Voice& voice : score.voices) {
    // General MIDI keeps channel 9 for percussion, so the tenth melodic voice gets channel 10.
    if (next == kDrumChannel) ++next;
    const int channel = channels.emplace_back(voice.drum ? kDrumChannel : next++);
    if (voice.drum) continue;
    events.insert({0, {kProgram | channel, voice.program}});
    events.insert({0, {kControl | channel, kVolume, SevenBits(Attenuation(voice.gain))}});
    events.insert({0, {kControl | channel, kPan, SevenBits((voice.pan + 1) / 2)}});
    events.insert({0, {kControl | channel, kReverb, SevenBits(voice.reverb)}});
  }
  return channels;
}

}  // namespace

std::string ToMidi(const Score& score, double tail) {
  const int microseconds = static_cast<int>(std::lround(60e6 / score.tempo));
  // The tempo fills three bytes, and the cast to char below keeps the low eight bits of each
  // shifted value: 120 beats a minute are 500000 microseconds, or 07 A1 20.
  Events events = {{0, {kMeta, kSetTempo, 3, microseconds >> 16, microseconds >> 8, microseconds}}};
  const std::vector<int> channels = SetUpChannels(score, events);
  for (const Score::Note& note : score.notes) {
    const Score::Voice& voice = score.voices[note.voice];
    // Drums share a channel, so their gain has to go into the velocity.
    const int velocity = std::max(1, static_cast<int>(note.velocity * (voice.drum ? Attenuation(voice.gain) : 1)));
    // A note-on of velocity 0 would count as a note-off, hence the floor of 1 above.
    events.insert({TickOf(note.start), {kNoteOn | channels[note.voice], note.key, velocity}});
    events.insert({TickOf(note.start + note.length * voice.hold), {kNoteOff | channels[note.voice], note.key, 0}});
  }
  // The tail is turned from seconds into beats: 4 seconds at 120 beats a minute add 8 beats, or
  // 3840 ticks.
  events.insert({TickOf(score.beats + tail * score.tempo / 60), {kMeta, kEndOfTrack, 0}});

  std::string track;
  long now = 0;
  for (const auto& [tick, bytes] : events) {
    track += VariableLength(tick - std::exchange(now, tick));
    for (const int byte : bytes) track += static_cast<char>(byte);
  }
  const std::string header = BigEndian(0, 2) + BigEndian(1, 2) + BigEndian(kTicksPerBeat, 2);
  return "MThd" + BigEndian(header.size(), 4) + header + "MTrk" + BigEndian(track.size(), 4) + track;
}

}  // namespace Pelmar::Bake
