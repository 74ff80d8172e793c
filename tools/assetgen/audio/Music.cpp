/*
 * Builds the two looping tunes from a Song description. Note text is parsed into MIDI numbers and
 * beat lengths. Each bar gets a pad chord, two bass notes and an eight-step pluck arpeggio, and
 * the melody is then laid across the whole loop. Every voice is added with true as the final Add
 * argument, and the finished buffer goes through looped reverb and peak normalisation. Fixed seeds
 * make each render repeat.
 */
#include "Music.h"

#include "Instruments.h"
#include "Oscillators.h"
#include "Reverb.h"

#include <sstream>
#include <string>
#include <vector>

namespace assetgen::audio {

namespace {

struct Note {
    int midi;  // -1 for a rest
    double beats;
};

// "F#5:1.5 E5:0.5 r:1" -> notes in order.
std::vector<Note> ParseLine(const char* text)
{
    std::vector<Note> notes;
    std::istringstream in(text);
    std::string token;
    // Tokens are split on whitespace, so extra spaces between bars do no harm. Text before the
    // colon is the pitch ("r" for a rest), and text after it is the length in beats.
    while (in >> token) {
        const size_t colon = token.find(':');
        const std::string pitch = token.substr(0, colon);
        notes.push_back({pitch == "r" ? -1 : NoteNumber(pitch.c_str()), std::stod(token.substr(colon + 1))});
    }
    return notes;
}

// Chord voicings reuse the note syntax with zero lengths, and only the pitches are kept.
std::vector<double> ChordHz(const char* voicing)
{
    std::vector<double> hz;
    for (const Note& n : ParseLine(voicing))
        hz.push_back(NoteHz(n.midi));
    return hz;
}

// Bars are counted from chords and roots is indexed by bar, so roots needs at least as many
// entries as chords.
struct Song {
    double bpm;
    std::vector<const char*> chords;  // one voicing per bar, "D4:0 F#4:0 A4:0"
    std::vector<const char*> roots;   // bass note per bar
    const char* melody;
    bool marimba;                     // marimba lead instead of bells
    double padCutoff;
};

Stereo Render(const Song& song, uint64_t seed)
{
    // At 72 bpm a beat is 0.833 s and a bar 3.33 s, so 16 bars make a loop of about 53.3 s.
    const double beat = 60.0 / song.bpm;
    const double bar = 4.0 * beat;
    const size_t bars = song.chords.size();
    Stereo loop(ToFrames(bar * bars));
    const Adsr padShape{0.9, 1.2, 0.85, 1.4};
    // Arpeggio order over the chord tones (plus the octave of the root).
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 3, 2};
    for (size_t b = 0; b < bars; ++b) {
        const double at = b * bar;
        const std::vector<double> chord = ChordHz(song.chords[b]);
        // The pad is held for 98% of the bar, and its 1.4 s release spills into the next bar.
        loop.Add(Pad(chord, bar * 0.98, padShape, song.padCutoff), at, 0.22f, 0.f, true);
        const double root = NoteHz(NoteNumber(song.roots[b]));
        loop.Add(SoftBass(root, bar * 0.55), at, 0.3f, 0.f, true);
        // The second bass note is an equal-tempered fifth above the root (ratio 1.4983), entering
        // 2.5 beats into the bar.
        loop.Add(SoftBass(root * 1.4983, bar * 0.35), at + bar * 0.625, 0.18f, 0.f, true);
        for (int k = 0; k < 8; ++k) {
            const int idx = pattern[k];
            // Index 3 picks the fourth chord tone. A chord with fewer tones falls back to the root
            // an octave up.
            const double hz = idx < static_cast<int>(chord.size()) ? chord[size_t(idx)] : chord[0] * 2.0;
            const float pan = (k % 2) ? 0.45f : -0.45f;
            if (song.marimba)
                loop.Add(Pluck(hz, 1.2, seed + b * 8 + size_t(k), 0.25f), at + k * beat * 0.5, 0.09f, pan, true);
            else
                loop.Add(Pluck(hz * 2.0, 1.4, seed + b * 8 + size_t(k), 0.45f), at + k * beat * 0.5, 0.1f, pan, true);
        }
    }
    double at = 0.0;
    for (const Note& n : ParseLine(song.melody)) {
        if (n.midi >= 0) {
            const double hz = NoteHz(n.midi);
            // Notes ring 0.8 s past their written length, but `at` advances only by the written
            // length, so neighbouring notes overlap.
            const double len = n.beats * beat + 0.8;
            if (song.marimba) {
                loop.Add(Marimba(hz, len + 0.6), at, 0.34f, 0.15f, true);
                loop.Add(Marimba(hz * 2.0, len), at, 0.07f, -0.2f, true);
            } else {
                loop.Add(ElectricPiano(hz, len), at, 0.3f, 0.1f, true);
                loop.Add(Bell(hz * 2.0, len + 1.0, 0.5f), at, 0.08f, -0.25f, true);
            }
        }
        // Rests add nothing but still advance the position.
        at += n.beats * beat;
    }
    AddLoopedReverb(loop, {0.88f, 0.35f, 0.32f});
    loop.NormalisePeak(-1.f);
    return loop;
}

} // namespace

Stereo MenuMusic()
{
    const Song song{
        72.0,
        {"D4:0 F#4:0 A4:0 D5:0", "C#4:0 E4:0 A4:0 C#5:0", "B3:0 D4:0 F#4:0 B4:0", "B3:0 D4:0 G4:0 B4:0",
         "A3:0 D4:0 F#4:0 A4:0", "B3:0 D4:0 G4:0 B4:0", "B3:0 D4:0 E4:0 G4:0", "A3:0 C#4:0 E4:0 G4:0",
         "D4:0 F#4:0 A4:0 D5:0", "C#4:0 E4:0 A4:0 C#5:0", "B3:0 D4:0 F#4:0 B4:0", "A3:0 C#4:0 F#4:0 A4:0",
         "B3:0 D4:0 G4:0 B4:0", "A3:0 D4:0 F#4:0 A4:0", "B3:0 D4:0 E4:0 G4:0", "A3:0 C#4:0 E4:0 A4:0"},
        {"D2", "C#2", "B1", "G1", "F#1", "G1", "E2", "A1", "D2", "C#2", "B1", "F#1", "G1", "F#1", "E2", "A1"},
        "F#5:1.5 E5:0.5 D5:1 A4:1  C#5:1.5 D5:0.5 E5:2  D5:1 C#5:0.5 B4:0.5 F#4:2  G4:1 A4:0.5 B4:0.5 D5:2 "
        "A5:1.5 F#5:0.5 D5:1 F#5:1  G5:1 F#5:0.5 E5:0.5 D5:1 B4:1  E5:1.5 D5:0.5 B4:1 G4:1  A4:3 r:1 "
        "F#5:1 A5:1 G5:0.5 F#5:0.5 E5:1  E5:1 C#5:1 A4:2  B4:1 D5:1 F#5:1 E5:0.5 D5:0.5  C#5:2 A4:2 "
        "B4:1 D5:1 G5:1.5 F#5:0.5  F#5:1.5 E5:0.5 D5:1 A4:1  G4:1 B4:1 E5:1 D5:1  C#5:2 E5:1 r:1",
        false,
        1500.0};
    return Render(song, 0x1001);
}

Stereo GameMusic()
{
    const Song song{
        80.0,
        {"A3:0 C4:0 E4:0 A4:0", "A3:0 C4:0 F4:0 A4:0", "G3:0 C4:0 E4:0 G4:0", "G3:0 B3:0 D4:0 G4:0",
         "A3:0 C4:0 E4:0 A4:0", "A3:0 C4:0 F4:0 A4:0", "A3:0 D4:0 F4:0 A4:0", "G#3:0 B3:0 E4:0 G#4:0",
         "A3:0 C4:0 F4:0 A4:0", "G3:0 B3:0 D4:0 G4:0", "G3:0 B3:0 E4:0 G4:0", "A3:0 C4:0 E4:0 A4:0",
         "A3:0 D4:0 F4:0 A4:0", "G3:0 B3:0 D4:0 G4:0", "G3:0 C4:0 E4:0 G4:0", "G#3:0 B3:0 E4:0 G#4:0"},
        {"A1", "F1", "C2", "G1", "A1", "F1", "D2", "E2", "F1", "G1", "E2", "A1", "D2", "G1", "C2", "E2"},
        "E5:1 r:0.5 A4:0.5 C5:1 B4:1  A4:2 C5:1 F5:1  E5:1.5 D5:0.5 C5:1 G4:1  B4:2 D5:1 r:1 "
        "C5:1 E5:1 A5:1 G5:0.5 E5:0.5  F5:1.5 E5:0.5 C5:2  D5:1 F5:1 A5:1 F5:1  E5:2 G#4:1 B4:1 "
        "C5:1 F5:1 A5:1.5 G5:0.5  G5:1 D5:1 B4:2  E5:1 G5:1 B5:1 G5:1  A5:2 E5:1 C5:1 "
        "D5:1.5 E5:0.5 F5:1 A4:1  B4:1 D5:1 G5:2  E5:1 C5:1 G4:1 C5:1  B4:2 G#4:1 r:1",
        true,
        1100.0};
    return Render(song, 0x2002);
}

} // namespace assetgen::audio
