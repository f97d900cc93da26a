/*
 * A recipe is a tree, and Cook walks it from the outside in, handing down an Order that gathers
 * the pitch, speed, length and speaker asked for on the way. The leaves make sound with sox, with
 * the synthesiser or with the voice; layers are mixed and repetitions laid out on the way back up.
 * DescribeNested walks the same tree to write it as text and stops at names that run in a circle.
 * Cook, HasVoice and LengthOf follow names without counting, so they need recipes whose names do
 * not lead back to themselves.
 */
#include "bake/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <fmt/core.h>

#include "bake/files.h"
#include "bake/sound/command.h"
#include "bake/sound/mastering.h"
#include "bake/sound/score.h"

namespace Bake {
namespace {

constexpr const char* kDefaultSpeaker = "tumo";
// Depths 0 to 16 pass and 17 throws. Layers count as well as names, so a very deep recipe is
// refused even without a circle.
constexpr int kDeepestNesting = 16;
constexpr double kLayerLoudness = -20;
constexpr double kSteadyFadeSeconds = 0.12;
constexpr double kRingOutSeconds = 0.3;

// What the recipes around one ask of it.
struct Order {
    // Pitch is in semitones and adds up on the way down, while speeds multiply. The outermost
    // length wins, except over a layer with a length of its own; for the speaker, the innermost
    // wins.
    double pitch = 0;
    double speed = 1;
    std::optional<double> length;
    std::string speaker = kDefaultSpeaker;
};

Wave Cook(const Recipe& recipe, const RecipeLibrary& library, Order order);

// The order's speed plays no part here: sox effects follow only the pitch and the length.
Wave RunSox(const std::string& effects, const Order& order) {
    const ScratchFolder scratch;
    const auto file = scratch.Path() / "sox.wav";
    // With -R sox draws the same random numbers in each run, so noise comes out the same in every
    // bake. -n stands for an empty input, which the effects fill.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(kSampleRate),
                                        "-c",  "1",  "-n", file};
    bool steady = false;
    std::istringstream words(effects);
    for (std::string word; words >> word;) {
        if (word == "{length}") {
            steady = true;
            // Raising the pitch afterwards shortens the sound, so more is made to begin with. For
            // 2 s an octave up, sox makes (2 + 0.12) * 2 = 4.24 s, of which Repitch leaves 2.12 s:
            // the length and one fade to overlap in a loop.
            word =
                std::to_string((order.length.value_or(1) + kSteadyFadeSeconds) * FromSemitones(order.pitch));
        }
        command.push_back(word);
    }
    // Without a length sox would go on for ever.
    command.insert(command.end(), {"trim", "0", "60"});
    RunCommand(command);
    Wave wave = ReadWave(file);
    RequireSound(wave);
    wave = Repitch(wave, order.pitch);
    if (steady) Fade(wave, kSteadyFadeSeconds, kSteadyFadeSeconds);
    return wave;
}

Wave MixLayers(const Recipe& recipe, const RecipeLibrary& library, const Order& order) {
    Wave mix;
    for (const Recipe& layer : recipe.layers) {
        const double at = layer.at / order.speed;
        Order part = order;
        // A layer with its own length keeps it. Any other gets what is left after its start: in an
        // order of 3 s, a layer at 1 s gets 2 s, and one that would start at 3 s or later is left
        // out.
        part.length.reset();
        if (order.length && !layer.length) {
            if (at >= *order.length) continue;
            part.length = *order.length - at;
        }
        Wave wave = Cook(layer, library, part);
        // Each layer is first brought to the same loudness, so gains compare layers with each
        // other however loud their sources are. A layer measured at -14 with a gain of -6 is
        // changed by -20 - 6 + 14 = -12 dB.
        Amplify(wave, FromDecibels(kLayerLoudness + layer.gain - Loudness(wave)));
        MixInto(mix, wave, at);
    }
    return mix;
}

Wave CookOnce(const Recipe& recipe, const RecipeLibrary& library, const Order& order) {
    switch (recipe.kind) {
        case Recipe::Kind::Use: return Cook(library.Find(recipe.text), library, order);
        case Recipe::Kind::Layers: return MixLayers(recipe, library, order);
        case Recipe::Kind::Notes: {
            // Whole semitones are played as other notes, which keeps the instrument's natural
            // sound, and only the rest is resampled: a pitch of 2.7 is transposed by 3 and then
            // shifted by -0.3.
            const double whole = std::round(order.pitch);
            Wave wave =
                PlayPhrase(recipe.text, recipe.program, recipe.step / order.speed, static_cast<int>(whole));
            RequireSound(wave);
            return Repitch(wave, order.pitch - whole);
        }
        case Recipe::Kind::Sox: return RunSox(recipe.text, order);
        case Recipe::Kind::Voice:
            return Vocalize(recipe.text, library.FindSpeaker(order.speaker), order.pitch, order.speed);
    }
    return {};
}

Wave Repeat(const Wave& once, const Recipe& recipe, int count, double spacing) {
    // The seed comes from the sound's own length, so the scatter looks random but repeats from
    // bake to bake.
    std::minstd_rand random(static_cast<unsigned>(once.samples.size()) + 1);
    const auto chance = [&] {
        return recipe.scatter > 0 ? std::uniform_real_distribution(-1.0, 1.0)(random) : 0;
    };
    // The cap keeps repetitions in order: each moves by at most 0.45 of the spacing, so two
    // neighbours close in by 0.9 of it at the most. A scatter of 3 gives 0.25, and the cap holds
    // from 5.4 upwards.
    const double looseness = std::min(recipe.scatter / 12, 0.45);
    Wave mix;
    for (int i = 0; i < count; ++i) {
        // The rise is spread from the first repetition to the last: a rise of 6 over 4 repetitions
        // gives 0, 2, 4 and 6 semitones. A single one does not rise, which also avoids dividing by
        // zero.
        const double risen = count > 1 ? recipe.rise * i / (count - 1) : 0;
        Wave wave = Repitch(once, risen + recipe.scatter * chance());
        Amplify(wave, 1 + looseness * chance());
        MixInto(mix, wave, spacing * (i + looseness * chance()));
    }
    return mix;
}

Wave Cook(const Recipe& recipe, const RecipeLibrary& library, Order order) {
    order.pitch += recipe.pitch;
    order.speed *= recipe.speed;
    if (!order.length) order.length = recipe.length;
    if (!recipe.speaker.empty()) order.speaker = recipe.speaker;

    double spacing = recipe.every / order.speed;
    int count = std::max(recipe.repeat, 1);
    if (recipe.every > 0 && recipe.repeat == 0) {
        // A whole number of repetitions fills the length, so that a loop keeps its beat.
        const double length = order.length.value_or(1);
        // For 2 s at a spacing of 0.3 s, 6.67 rounds to 7 repetitions, and the spacing becomes 2 /
        // 7 = 0.286 s.
        count = std::max(1, static_cast<int>(std::lround(length / spacing)));
        spacing = length / count;
        // The length is now spent on the row of repetitions; kept, it would also be asked of each
        // single sound.
        order.length.reset();
    }

    Wave wave = CookOnce(recipe, library, order);
    // These two kinds have handed the length down, and the recipes below have already cut to it.
    // Only a leaf is cut here, to at most 0.3 s past its length, and it fades out over that time.
    const bool passesLengthOn = recipe.kind == Recipe::Kind::Use || recipe.kind == Recipe::Kind::Layers;
    if (order.length && !passesLengthOn && wave.Seconds() > *order.length + kRingOutSeconds) {
        wave.samples.resize(wave.IndexAt(*order.length + kRingOutSeconds));
        Fade(wave, 0, kRingOutSeconds);
    }
    if (count == 1) return wave;
    TrimSilence(wave);
    return Repeat(wave, recipe, count, spacing);
}

// Every field that changes the sound must appear in this text, and so must any new one, or two
// different sounds would be described alike.
std::string DescribeNested(const Recipe& recipe, const RecipeLibrary& library, int depth) {
    if (depth > kDeepestNesting) throw Error("the recipe \"" + recipe.text + "\" uses itself");
    std::string text =
        fmt::format("({} {} {} {} {} {} {} {} {} {} {} {} {}", static_cast<int>(recipe.kind), recipe.text,
                    recipe.program, recipe.step, recipe.length.value_or(0), recipe.pitch, recipe.speed,
                    recipe.every, recipe.repeat, recipe.scatter, recipe.rise, recipe.at, recipe.gain);
    if (!recipe.speaker.empty() || recipe.kind == Recipe::Kind::Voice) {
        // The speaker's values are written out, not just the name, so that retuning a speaker
        // changes the text of each recipe that names it.
        const Speaker& speaker =
            library.FindSpeaker(recipe.speaker.empty() ? kDefaultSpeaker : recipe.speaker);
        text += fmt::format(" {} {} {}", recipe.speaker, speaker.hertz, speaker.formants);
    }
    if (recipe.kind == Recipe::Kind::Use)
        text += DescribeNested(library.Find(recipe.text), library, depth + 1);
    for (const Recipe& layer : recipe.layers) text += DescribeNested(layer, library, depth + 1);
    return text + ")";
}

}  // namespace

const Recipe& RecipeLibrary::Find(const std::string& name) const {
    const auto found = recipes.find(name);
    if (found == recipes.end()) throw Error("the library has no recipe \"" + name + "\"");
    return found->second;
}

const Speaker& RecipeLibrary::FindSpeaker(const std::string& name) const {
    const auto found = speakers.find(name);
    if (found == speakers.end()) throw Error("the library has no speaker \"" + name + "\"");
    return found->second;
}

std::string RecipeLibrary::Describe(const Recipe& recipe) const {
    return DescribeNested(recipe, *this, 0);
}

bool RecipeLibrary::HasVoice(const Recipe& recipe) const {
    if (recipe.kind == Recipe::Kind::Use) return HasVoice(Find(recipe.text));
    return recipe.kind == Recipe::Kind::Voice || std::any_of(recipe.layers.begin(), recipe.layers.end(),
                                                             [&](auto& layer) { return HasVoice(layer); });
}

// A counted repetition decides the length before anything else: 4 times every 0.5 s at speed 2 is
// 1 s. Otherwise the recipe's own length comes before that of the one it uses, and with neither
// there is none.
std::optional<double> RecipeLibrary::LengthOf(const Recipe& recipe) const {
    if (recipe.repeat > 0) return recipe.repeat * recipe.every / recipe.speed;
    return recipe.length || recipe.kind != Recipe::Kind::Use ? recipe.length : LengthOf(Find(recipe.text));
}

Wave Cook(const Recipe& recipe, const RecipeLibrary& library) {
    return Cook(recipe, library, Order{});
}

}  // namespace Bake
