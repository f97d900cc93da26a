/*
 * A tune in ABC notation is turned into MIDI by abc2midi in a scratch folder and rendered by
 * FluidSynth into a stereo wave. Beside the wave stands the time at which the last bar ends, as
 * the wave itself runs on while the last notes ring. Short phrases take the same way: PlayPhrase
 * puts a header before the notes and mixes the result down to mono.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

#include <fluidsynth.h>
#include <fmt/core.h>

#include "bake/files.h"
#include "bake/sound/command.h"

namespace Bake {
namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kRingSeconds = 3;
// As abc2midi writes them.
constexpr double kTicksPerQuarter = 480;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<fluid_settings_t> MakeSettings() {
    Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
    // Only the instruments that play are unpacked: hundredths of a second in place of seconds.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    // Left on, this would reset the synthesiser when the tune ends and cut off the ring of the
    // last notes.
    fluid_settings_setint(settings.get(), "player.reset-synth", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    return settings;
}

// Renders up to a point in time counted from the start of the wave, not for a duration, so a
// second call carries on where the first stopped. `seconds` must not lie before the wave's end.
void PlayUntil(fluid_synth_t* synth, Wave& wave, double seconds) {
    const std::size_t start = wave.samples.size();
    wave.samples.resize(wave.IndexAt(seconds));
    float* out = wave.samples.data() + start;
    // Left and right are woven into one buffer: both write to `out`, from offsets 0 and 1, in
    // steps of 2. The count is in frames, hence the half.
    fluid_synth_write_float(synth, static_cast<int>((wave.samples.size() - start) / 2), out, 0, 2, out, 1, 2);
}

Performance PlayMidi(const std::filesystem::path& midi) {
    // The first synthesiser sets up the library's shared tables, and must do so alone.
    static std::once_flag prepared;
    // Other threads wait here until the first synthesiser has been made and deleted.
    std::call_once(prepared, [] { delete_fluid_synth(new_fluid_synth(MakeSettings().get())); });

    // The order of these declarations matters: the player uses the synthesiser and that uses the
    // settings, so they must be destroyed in reverse.
    const Owned<fluid_settings_t> settings = MakeSettings();
    const Owned<fluid_synth_t> synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), kSoundfont, 0) == FLUID_FAILED) {
        throw Error(fmt::format("cannot load the soundfont {}", kSoundfont));
    }
    const Owned<fluid_player_t> player(new_fluid_player(synth.get()), delete_fluid_player);
    fluid_player_add(player.get(), midi.c_str());
    // Nothing sounds yet. The player moves on only as samples are drawn from the synthesiser,
    // which PlayUntil does.
    fluid_player_play(player.get());

    // The player knows the tune's length and tempo once it has begun.
    Performance performance{{kSampleRate, 2, {}}, 0};
    PlayUntil(synth.get(), performance.wave, 0.01);
    // Rounding to whole eighths puts the end on the beat when the last note stops a few ticks
    // short. 7675 ticks are 31.98 eighths, so 32; at 500000 microseconds a quarter that is 16 *
    // 0.5 = 8 s. The tempo is the one at the start, so a tune must keep it throughout.
    const double eighths = std::round(fluid_player_get_total_ticks(player.get()) / kTicksPerQuarter * 2);
    performance.seconds = eighths / 2 * fluid_player_get_midi_tempo(player.get()) / 1e6;
    PlayUntil(synth.get(), performance.wave, performance.seconds + kRingSeconds);
    return performance;
}

}  // namespace

Performance PlayScore(const std::string& abc) {
    const ScratchFolder scratch;
    const auto source = scratch.Path() / "score.abc";
    const auto midi = scratch.Path() / "score.mid";
    // The stream is a temporary, so the file is flushed and closed by the end of this line, before
    // abc2midi reads it.
    std::ofstream(source) << abc;
    // It exits with 0 whatever it finds, and a bar of the wrong length is only a warning.
    const std::string printed = RunCommand({"abc2midi", source, "-o", midi});
    // Errors are looked for first, so one is reported even when a warning was printed before it.
    // The message runs from the word found to the end of its line.
    for (const char* complaint : {"Error", "Warning"}) {
        if (const auto at = printed.find(complaint); at != std::string::npos) {
            throw Error(printed.substr(at, printed.find('\n', at) - at));
        }
    }
    if (!std::filesystem::exists(midi)) throw Error("there is no tune");
    return PlayMidi(midi);
}

// A plain note is a quarter, so the tempo is 60 / step: 0.1 s gives 600 quarters a minute. It is
// rounded to a whole number, so 0.13 s becomes 462 and a note lasts 0.1299 s. Without a metre
// there are no bars to fill, and so no warning about their length, which PlayScore would throw.
Wave PlayPhrase(const std::string& notes, int program, double step, int transpose) {
    const std::string abc = fmt::format(
        "X:1\nM:none\nL:1/4\nQ:1/4={}\nK:C\n%%MIDI program {}\n%%MIDI transpose {}\n%%MIDI nobeataccents\n"
        "%%MIDI chordattack 0\n{}\n",
        std::lround(60 / step), program, transpose, notes);
    return ToMono(PlayScore(abc).wave);
}

// Programs count from 0, as MIDI sends them, so the flute is 73 here and 74 in lists that count
// from 1. An unknown name gives nothing and leaves the complaint to the caller.
std::optional<int> ProgramOfInstrument(std::string_view name) {
    static const std::map<std::string_view, int> kPrograms = {
        {"piano", 0},        {"celesta", 8},     {"glockenspiel", 9}, {"music_box", 10}, {"vibraphone", 11},
        {"marimba", 12},     {"xylophone", 13},  {"bells", 14},       {"guitar", 24},    {"bass", 32},
        {"pizzicato", 45},   {"harp", 46},       {"trumpet", 56},     {"horn", 60},      {"clarinet", 71},
        {"flute", 73},       {"recorder", 74},   {"whistle", 78},     {"ocarina", 79},   {"kalimba", 108},
        {"steel_drum", 114}, {"woodblock", 115},
    };
    const auto found = kPrograms.find(name);
    return found == kPrograms.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Bake
