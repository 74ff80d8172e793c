/*
 * Synthesises the game's short sound effects from instrument voices. The voices are placed on a
 * stereo bus with time offsets, gains and pans, and many effects finish with reverb. Each effect
 * is a builder that takes no arguments. kRecipes pairs a resource name with its builder and a
 * target peak level, and MakeEffect looks the name up, renders the effect and normalises its peak.
 * An unknown name yields an empty Stereo.
 */
#include "Effects.h"

#include "Instruments.h"
#include "Oscillators.h"
#include "Reverb.h"

#include <cmath>

namespace assetgen::audio {

namespace {

// Converts a note name to Hz by way of its note number.
double Hz(const char* note) { return NoteHz(NoteNumber(note)); }

// Starts a bus with m at time 0, gain 0.7 and the given pan; the builders below use it to lay down
// their first layer.
Stereo Mono2(const Mono& m, float pan = 0.f)
{
    Stereo s;
    s.Add(m, 0.0, 0.7f, pan);
    return s;
}

// Connection chimes: the wooden snap of two pieces locking, then bells; the
// more pieces a connection joins, the more notes ring.
Stereo Connection(std::initializer_list<const char*> notes, float sparkle)
{
    // The wooden snap comes first and the bells start 30 ms later. Each further note enters 85 ms
    // after the previous one, panned 0.3 further right, with an electric piano an octave down on
    // the opposite side. With three notes the bell pans are -0.3, 0 and 0.3.
    Stereo s = Mono2(Click(0.05, 420.0, 11), 0.f);
    double at = 0.03;
    float pan = -0.3f;
    for (const char* n : notes) {
        s.Add(Bell(Hz(n), 1.4, 0.8f), at, 0.45f, pan);
        s.Add(ElectricPiano(Hz(n) * 0.5, 0.8), at, 0.25f, -pan);
        at += 0.085;
        pan += 0.3f;
    }
    // sparkle only scales the gain of six high bells. Their frequencies are C7 × (1 + 0.12 i),
    // they start 40 ms apart after the last note, and they alternate sides. A sparkle of 0 leaves
    // them out entirely.
    if (sparkle > 0.f)
        for (int i = 0; i < 6; ++i)
            s.Add(Bell(Hz("C7") * (1.0 + 0.12 * i), 0.5, 0.4f), at + i * 0.04, 0.08f * sparkle, (i % 2) ? 0.6f : -0.6f);
    AddReverb(s, {0.75f, 0.45f, 0.25f}, 0.8);
    return s;
}

Stereo ButtonDisabled()
{
    // Two low, slightly falling blips 0.1 s apart, the second quieter.
    Stereo s = Mono2(Blip(230.0, 200.0, 0.09, 900.0));
    s.Add(Blip(190.0, 160.0, 0.11, 700.0), 0.1, 0.7f);
    return s;
}

Stereo ButtonOver()
{
    Stereo s = Mono2(Blip(1320.0, 1480.0, 0.06, 5000.0));
    AddReverb(s, {0.4f, 0.6f, 0.15f}, 0.2);
    return s;
}

Stereo ButtonPlay()
{
    Stereo s = Mono2(Click(0.04, 600.0, 21));
    // Two bells a fifth apart (E5, then B5), 100 ms apart and split between left and right, over
    // an E4 piano.
    s.Add(Bell(Hz("E5"), 1.2), 0.02, 0.5f, -0.2f);
    s.Add(Bell(Hz("B5"), 1.4), 0.12, 0.5f, 0.2f);
    s.Add(ElectricPiano(Hz("E4"), 0.9), 0.12, 0.35f);
    AddReverb(s, {0.7f, 0.4f, 0.25f}, 0.6);
    return s;
}

Stereo ButtonPress()
{
    Stereo s = Mono2(Click(0.06, 700.0, 31));
    AddReverb(s, {0.3f, 0.6f, 0.1f}, 0.1);
    return s;
}

Stereo ClosePocket()
{
    // A swish falling from 2200 Hz to 450 Hz, then a thump and a click landing at about 0.16 s,
    // near its end.
    Stereo s = Mono2(Swish(0.2, 2200.0, 450.0, 1.2, 41), 0.2f);
    s.Add(Thump(95.0, 0.14), 0.16, 0.9f);
    s.Add(Click(0.03, 300.0, 42), 0.17, 0.4f);
    return s;
}

Stereo UsePocket()
{
    // Mirrors ClosePocket: the swish rises instead, and a rising blip replaces the thump.
    Stereo s = Mono2(Swish(0.22, 450.0, 2600.0, 1.2, 51), -0.2f);
    s.Add(Blip(500.0, 900.0, 0.08, 3000.0), 0.18, 0.5f);
    return s;
}

Stereo ElementArrive()
{
    // A whoosh that travels across, as the pieces fly in.
    Stereo s;
    const Mono w = Swish(0.55, 500.0, 1800.0, 1.5, 61);
    // The swish is cut into five equal slices. Slice k is placed at k × 0.11 s, its position
    // within the whole, and panned from -0.8 up to +0.8 in steps of 0.4, so the sound moves
    // across.
    for (int k = 0; k < 5; ++k)
        s.Add(Mono(w.begin() + static_cast<long>(k * w.size() / 5), w.begin() + static_cast<long>((k + 1) * w.size() / 5)),
              0.55 * k / 5, 0.7f, -0.8f + 0.4f * k);
    s.Add(Swish(0.5, 300.0, 900.0, 0.8, 62), 0.05, 0.4f);
    AddReverb(s, {0.6f, 0.5f, 0.2f}, 0.4);
    return s;
}

Stereo ElementPickup()
{
    Stereo s = Mono2(Click(0.03, 1200.0, 71));
    s.Add(Blip(620.0, 940.0, 0.05, 4000.0), 0.005, 0.5f);
    return s;
}

Stereo ElementPut()
{
    Stereo s = Mono2(Thump(160.0, 0.07));
    s.Add(Click(0.03, 380.0, 81), 0.0, 0.6f);
    return s;
}

Stereo ElementRotation()
{
    Stereo s = Mono2(Swish(0.13, 1200.0, 3200.0, 2.0, 91), 0.3f);
    s.Add(Click(0.025, 900.0, 92), 0.11, 0.5f);
    return s;
}

Stereo ElementRotationWrong()
{
    Stereo s;
    for (int k = 0; k < 2; ++k) {
        // The second tone starts 50 Hz lower and 130 ms later, giving a falling two-step.
        Mono tone = Blip(310.0 - k * 50.0, 290.0 - k * 50.0, 0.1, 1200.0);
        // A little square-wave buzz makes the refusal unmistakable.
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] *= 1.f + 0.5f * std::sin(static_cast<float>(i) * 0.35f);
        s.Add(tone, 0.13 * k, 0.7f);
    }
    return s;
}

Stereo GroupsArrive()
{
    Stereo s = Mono2(Swish(0.4, 300.0, 1400.0, 1.0, 101), -0.3f);
    s.Add(Swish(0.35, 400.0, 2000.0, 1.6, 102), 0.08, 0.6f, 0.4f);
    s.Add(Thump(120.0, 0.12), 0.36, 0.9f);
    s.Add(Click(0.03, 500.0, 103), 0.37, 0.4f);
    AddReverb(s, {0.5f, 0.5f, 0.2f}, 0.3);
    return s;
}

Stereo GuiClick() { return Mono2(Click(0.025, 2000.0, 111)); }

Stereo LevelWin()
{
    // Short fanfare: a rising arpeggio answered by a full major chord.
    Stereo s;
    const char* run[3] = {"C5", "E5", "G5"};
    for (int i = 0; i < 3; ++i)
        s.Add(Brass(Hz(run[i]), 0.13), 0.16 * i, 0.45f, -0.3f + 0.3f * i);
    const char* chord[4] = {"C4", "G4", "C5", "E5"};
    for (int i = 0; i < 4; ++i)
        s.Add(Brass(Hz(chord[i]), 1.1), 0.5, 0.32f, -0.45f + 0.3f * i);
    s.Add(Brass(Hz("G5"), 1.1), 0.5, 0.3f, 0.1f);
    s.Add(Thump(65.0, 0.5), 0.5, 0.8f);
    // Sparkle bells rise in steps of four semitones from C6 (C6, E6, G#6, C7), and the last four
    // repeat an octave higher. They come 60 ms apart on alternating sides.
    for (int i = 0; i < 8; ++i)
        s.Add(Bell(Hz("C6") * std::pow(2.0, (i % 4) * 4.0 / 12.0) * (i < 4 ? 1.0 : 2.0), 0.8, 0.6f), 0.5 + i * 0.06, 0.12f,
              (i % 2) ? 0.7f : -0.7f);
    AddReverb(s, {0.85f, 0.4f, 0.3f}, 1.5);
    return s;
}

Stereo PuzzleOver()
{
    // Trophy sting: a quick shimmering climb onto a warm held chord.
    Stereo s;
    const char* climb[8] = {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"};
    // Eight pentatonic steps 55 ms apart, sweeping in pan from -0.7 to +0.7.
    for (int i = 0; i < 8; ++i)
        s.Add(Bell(Hz(climb[i]), 1.0, 0.9f), 0.055 * i, 0.3f, -0.7f + 0.2f * i);
    // The pad chord enters at 0.4 s, just after the last bell of the climb at 0.385 s.
    s.Add(Pad({Hz("C4"), Hz("E4"), Hz("G4"), Hz("C5")}, 1.0, Adsr{0.08, 0.4, 0.7, 0.9}, 2400.0), 0.4, 0.6f);
    s.Add(Bell(Hz("C6"), 2.0, 0.7f), 0.45, 0.4f);
    AddReverb(s, {0.9f, 0.35f, 0.3f}, 1.5);
    return s;
}

Stereo PuzzleSelection()
{
    // A card flicked from the book: two paper ticks and a short rustle.
    Stereo s = Mono2(Swish(0.03, 3500.0, 5000.0, 2.0, 131), -0.2f);
    s.Add(Swish(0.03, 4200.0, 3000.0, 2.0, 132), 0.035, 0.6f, 0.2f);
    s.Add(Swish(0.14, 2500.0, 1200.0, 0.7, 133), 0.05, 0.25f);
    return s;
}

Stereo ToolsHint()
{
    // Magic sparkle: scattered high pentatonic pings over a soft rise.
    Stereo s = Mono2(Swish(0.6, 800.0, 4000.0, 1.5, 141));
    const char* notes[5] = {"C6", "D6", "E6", "G6", "A6"};
    // (i × 3) % 5 steps through the notes in the order C6, G6, D6, A6, E6 and then repeats. The
    // last four pings (i > 5) go up an octave, and sin(1.7 i) scatters them across the stereo
    // field.
    for (int i = 0; i < 10; ++i)
        s.Add(Bell(Hz(notes[(i * 3) % 5]) * (i > 5 ? 2.0 : 1.0), 0.6, 0.5f), 0.05 + i * 0.05, 0.2f,
              std::sin(i * 1.7f) * 0.8f);
    AddReverb(s, {0.85f, 0.3f, 0.35f}, 1.0);
    return s;
}

Stereo ToolsSort()
{
    // Shuffling cards: quick papery ticks, alternating sides, rising.
    Stereo s;
    for (int i = 0; i < 9; ++i)
        s.Add(Swish(0.05, 1500.0 + i * 250.0, 3000.0 + i * 300.0, 1.5, 150 + i), 0.055 * i, 0.7f, (i % 2) ? 0.5f : -0.5f);
    // A closing click at 0.5 s, just after the last tick at 0.44 s.
    s.Add(Click(0.03, 600.0, 160), 0.5, 0.5f);
    AddReverb(s, {0.4f, 0.5f, 0.15f}, 0.3);
    return s;
}

Stereo WindowOpen()
{
    Stereo s = Mono2(Swish(0.25, 300.0, 1600.0, 1.2, 171));
    s.Add(Bell(Hz("G5"), 0.6, 0.5f), 0.2, 0.2f);
    AddReverb(s, {0.5f, 0.5f, 0.2f}, 0.3);
    return s;
}

Stereo WindowClose()
{
    Stereo s = Mono2(Swish(0.25, 1600.0, 300.0, 1.2, 181));
    s.Add(Thump(110.0, 0.1), 0.2, 0.6f);
    AddReverb(s, {0.5f, 0.5f, 0.2f}, 0.3);
    return s;
}

// A tool switching: two short tones, rising when it goes on, falling when off.
Stereo ToolSwitch(const char* first, const char* second)
{
    // Equal start and end frequencies give steady tones. The second tone follows at 70 ms, just as
    // the first one ends.
    Stereo s = Mono2(Blip(Hz(first), Hz(first), 0.07, 3500.0));
    s.Add(Blip(Hz(second), Hz(second), 0.1, 3500.0), 0.07, 0.7f);
    AddReverb(s, {0.4f, 0.5f, 0.15f}, 0.2);
    return s;
}

// Ties a resource name to its builder and to the peak level in dB that the result is normalised
// to.
struct Recipe {
    const char* name;
    Stereo (*make)();
    float peakDb;  // quiet, frequent sounds sit lower than rewards
};

// Lookup is by name, so the order here does not matter. game_01 and game_02 have no entry.
const Recipe kRecipes[] = {
    {"button_disabled", ButtonDisabled, -4.f},
    {"button_over", ButtonOver, -9.f},
    {"button_play_press", ButtonPlay, -1.f},
    {"button_press", ButtonPress, -3.f},
    {"close_pocket", ClosePocket, -2.f},
    {"element_arrive", ElementArrive, -3.f},
    {"element_connection_high", [] { return Connection({"E5", "G5", "C6"}, 1.f); }, -1.f},
    {"element_connection_med", [] { return Connection({"C5", "G5"}, 0.f); }, -1.5f},
    {"element_connection_low", [] { return Connection({"G4"}, 0.f); }, -2.f},
    {"element_pickup", ElementPickup, -6.f},
    {"element_put", ElementPut, -5.f},
    {"element_rotation", ElementRotation, -4.f},
    {"element_rotation_wrong", ElementRotationWrong, -3.f},
    {"groups_arrive", GroupsArrive, -2.f},
    {"gui_click", GuiClick, -6.f},
    {"level_win", LevelWin, -1.f},
    {"puzzle_over", PuzzleOver, -1.f},
    {"puzzle_selection", PuzzleSelection, -3.f},
    {"tools_hint", ToolsHint, -2.f},
    {"tools_sort", ToolsSort, -3.f},
    {"use_pocket", UsePocket, -2.f},
    {"window_close", WindowClose, -3.f},
    {"window_open", WindowOpen, -3.f},
    {"tools_on", [] { return ToolSwitch("A5", "E6"); }, -4.f},
    {"tools_off", [] { return ToolSwitch("E6", "A5"); }, -4.f},
};

} // namespace

Stereo MakeEffect(const std::string& name)
{
    for (const Recipe& r : kRecipes) {
        if (name == r.name) {
            Stereo s = r.make();
            // The level is set per recipe after mixing, so the layer gains in each builder only
            // shape the balance within that effect.
            s.NormalisePeak(r.peakDb);
            return s;
        }
    }
    // A name without a recipe gives an empty Stereo rather than an error.
    return Stereo();
}

} // namespace assetgen::audio
