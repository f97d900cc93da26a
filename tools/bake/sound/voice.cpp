/*
 * Sings a script of wordless sounds by synthesis. Parse turns the script into mouth shapes with
 * lengths and pitch contours, and Vocalize walks through them in short steps, appending samples to
 * one wave. A single Throat lives through the whole script and glides from its present state
 * toward each target, which is what joins neighbouring sounds without a jump.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>

#include "bake/files.h"

namespace Bake {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr std::size_t kHarmonics = 24;
constexpr double kHighestHertz = 6500;
constexpr int kStepFrames = 44;  // the mouth moves about once a millisecond
constexpr double kStepSeconds = static_cast<double>(kStepFrames) / kSampleRate;
constexpr double kReleaseMilliseconds = 90;

// How the mouth is held for one sound.
struct Mouth {
    std::array<double, 3> formants;  // hertz; zeros take those of the next sound
    // Loudness of the harmonics; `breath` is that of the noise. Both may sound at once.
    double voice;
    double breath;
};

struct Sound {
    Mouth mouth;
    double milliseconds;
    // Points spread evenly over the sound, whatever its length.
    std::vector<double> semitones;  // empty: stay at the pitch reached
    bool wobbles;
};

const Mouth& MouthOf(char sound) {
    static const std::map<char, Mouth> kMouths = {
        {'a', {{850, 1350, 2850}, 1, 0.05}},    {'e', {{600, 2050, 2850}, 0.9, 0.05}},
        {'i', {{380, 2550, 3250}, 0.75, 0.03}}, {'o', {{520, 900, 2750}, 0.95, 0.03}},
        {'u', {{380, 850, 2650}, 0.8, 0.02}},   {'y', {{620, 1450, 2800}, 0.85, 0.06}},
        {'m', {{250, 950, 2300}, 0.45, 0}},     {'n', {{260, 1600, 2600}, 0.45, 0}},
        {'l', {{380, 1300, 2900}, 0.6, 0.01}},  {'w', {{310, 650, 2400}, 0.5, 0.01}},
        {'b', {{220, 800, 2200}, 0.1, 0}},      {'d', {{230, 1900, 2800}, 0.1, 0.02}},
        {'g', {{230, 1700, 2100}, 0.1, 0.04}},  {'p', {{400, 850, 2200}, 0, 0.2}},
        {'h', {{0, 0, 0}, 0.03, 0.17}},         {'_', {{0, 0, 0}, 0, 0}},
    };
    const auto found = kMouths.find(sound);
    if (found == kMouths.end()) throw Error(std::string("a voice has no sound '") + sound + "'");
    return found->second;
}

std::vector<Sound> Parse(const std::string& script) {
    // "a:150:4>1~" is the sound a for 150 milliseconds, falling from 4 to 1 semitones, with a
    // wobble. The contour and the "~" may be left out.
    static const std::regex kForm(R"((.):(\d+)(?::(-?\d[\d.]*(?:>-?\d[\d.]*)*))?(~?))");
    std::vector<Sound> sounds;
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        std::smatch match;
        if (!std::regex_match(word, match, kForm)) {
            throw Error("\"" + word + "\" is not of the form sound:milliseconds:semitones");
        }
        Sound sound{MouthOf(word[0]), std::stod(match[2]), {}, match[4].length() > 0};
        std::istringstream contour(match[3]);
        for (std::string point; std::getline(contour, point, '>');)
            sound.semitones.push_back(std::stod(point));
        sounds.push_back(sound);
    }
    // The closing rest gives the voice time to die away. It also means that the list is never
    // empty, which Vocalize relies on when it takes the front.
    sounds.push_back({MouthOf('_'), kReleaseMilliseconds, {}, false});

    // A breath already has the shape of the vowel that follows it; a last one keeps that of the vowel before.
    const auto hasShape = [](const Sound& sound) { return sound.mouth.formants[0] > 0; };
    const auto last = std::find_if(sounds.rbegin(), sounds.rend(), hasShape);
    // A script without any vowel or consonant shape, such as "h:40 _:60", falls back on the mouth
    // of y.
    auto shape = last == sounds.rend() ? MouthOf('y').formants : last->mouth.formants;
    // Goes backwards so that a shapeless sound finds the shape after it already known: in "h:40
    // a:150" the h takes the formants of a.
    for (auto sound = sounds.rbegin(); sound != sounds.rend(); ++sound) {
        if (hasShape(*sound)) shape = sound->mouth.formants;
        sound->mouth.formants = shape;
    }
    return sounds;
}

// The contour must not be empty. For {4, 1} at progress 0.5 the place is 0.5 and the result 2.5. A
// single point is its own neighbour, which the min below sees to.
double PitchAt(const std::vector<double>& contour, double progress) {
    const double place = progress * static_cast<double>(contour.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)],
                     place - std::floor(place));
}

// Covers about 63% of the distance in `seconds`, however that time is cut into steps. A tiny
// `seconds` makes it jump to the target at once.
void Glide(double& value, double target, double seconds) {
    value += (target - value) * (1 - std::exp(-kStepSeconds / seconds));
}

// Sums harmonics under the mouth's resonances, and adds breath. At a baby's pitch this stays smooth where
// filtering a pulse train would whistle each time a harmonic crossed a resonance.
class Throat {
public:
    // Starts in the first sound's shape but silent, so the voice swells in instead of clicking.
    Throat(const Speaker& speaker, const Mouth& first) : _speaker(speaker), _mouth{first.formants, 0, 0} {}

    void Step(const Mouth& target, double semitones, bool wobbles, std::vector<float>& out) {
        for (std::size_t i = 0; i < 3; ++i) Glide(_mouth.formants[i], target.formants[i], 0.022);
        Glide(_mouth.voice, target.voice, 0.014);
        Glide(_mouth.breath, target.breath, 0.012);
        // A little tremor stays even in a sound without a wobble.
        Glide(_wobble, wobbles ? 1 : 0.12, 0.08);
        Glide(_jitter, Noise() * 1.6, 0.02);
        // A voice scoops up into each sound and sags as it stops.
        Glide(_semitones, semitones - (target.voice < 0.05 ? 1.5 : 0), _seconds == 0 ? 1e-9 : 0.018);
        // Advanced only after the pitch glide, whose test for 0 makes the very first step jump to
        // its pitch instead of sliding there from 0.
        _seconds += kStepSeconds;

        // Seven swings a second. At full wobble they move the pitch by 0.7 semitones and the
        // loudness by a quarter, both ways.
        const double tremor = _wobble * std::sin(kTau * 7 * _seconds);
        const double hertz = _speaker.hertz * FromSemitones(_semitones + _jitter + 0.7 * tremor);
        const auto levels = HarmonicLevels(hertz, _mouth.voice * (1 + 0.25 * tremor));
        for (int frame = 0; frame < kStepFrames; ++frame) {
            // The phase is carried on from frame to frame, so a change of pitch bends the wave
            // without breaking it. Wrapping does no harm, as harmonics use whole multiples of it.
            _phase = std::fmod(_phase + kTau * hertz / kSampleRate, kTau);
            double sample = Breath() * _mouth.breath;
            // Harmonics at or above kHighestHertz have level 0, so the first one silent in both
            // steps ends the sum. At a steady 400 hertz the 17th would lie at 6800, and 16 are
            // summed.
            for (std::size_t i = 0; i < kHarmonics && levels[i] + _levels[i] > 0; ++i) {
                const double level =
                    std::lerp(_levels[i], levels[i], static_cast<double>(frame) / kStepFrames);
                sample += level * std::sin(_phase * static_cast<double>(i + 1));
            }
            out.push_back(static_cast<float>(0.25 * sample));
        }
        // The next step ramps from these levels, which avoids a jump at the border between steps.
        _levels = levels;
    }

private:
    std::array<double, kHarmonics> HarmonicLevels(double pitch, double loudness) const {
        constexpr std::array<double, 3> kWidths = {170, 210, 300};
        constexpr std::array<double, 3> kStrengths = {1, 0.6, 0.25};
        std::array<double, kHarmonics> levels{};
        double power = 0;
        for (std::size_t i = 0; i < kHarmonics; ++i) {
            const auto number = static_cast<double>(i + 1);
            // A floor under the resonances keeps harmonics between them from vanishing, above all
            // the fundamental.
            double resonance = i == 0 ? 0.3 : 0.01;
            for (std::size_t k = 0; k < 3; ++k) {
                // Dividing by the speaker's factor is the same as moving the resonances up by it
                // and widening them in proportion.
                const double off = (pitch * number / _speaker.formants - _mouth.formants[k]) / kWidths[k];
                resonance += kStrengths[k] / (1 + off * off);
            }
            // Closed lips muffle the upper harmonics as well as the level.
            const double tilt = std::pow(number, -std::lerp(2.2, 0.55, std::min(_mouth.voice * 1.3, 1.0)));
            levels[i] = resonance * tilt * std::max(0.0, 1 - std::pow(pitch * number / kHighestHertz, 4));
            power += levels[i] * levels[i];
        }
        // Scales the sum of squares to the square of `loudness`, so vowel and pitch change the
        // colour but not the power. The tiny term avoids a division by zero when all levels are 0.
        for (double& level : levels) level *= loudness / std::sqrt(power + 1e-12);
        return levels;
    }

    // Noise through a band-pass filter at each resonance.
    double Breath() {
        const double noise = Noise();
        double sum = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const double tuning = kTau * _mouth.formants[k] * _speaker.formants / kSampleRate;
            // The low-pass state is updated first, and the band-pass state then uses its new
            // value. Both persist between calls, so the filters must run on each frame, even while
            // breath is 0.
            _low[k] += tuning * _band[k];
            _band[k] += tuning * (noise - _low[k] - 0.22 * _band[k]);
            sum += _band[k] / static_cast<double>(k + 1);
        }
        return sum * 1.5;
    }

    double Noise() { return std::uniform_real_distribution(-1.0, 1.0)(_random); }

    Speaker _speaker;
    Mouth _mouth;
    // Seeded from the speaker, so the same input gives the same samples again. _speaker must stay
    // declared above this member, which reads it while being initialised.
    std::minstd_rand _random{static_cast<unsigned>(_speaker.hertz)};
    std::array<double, kHarmonics> _levels{};
    std::array<double, 3> _low{};
    std::array<double, 3> _band{};
    double _semitones = 0;
    double _wobble = 0;
    double _jitter = 0;
    double _phase = 0;
    double _seconds = 0;
};

}  // namespace

Wave Vocalize(const std::string& script, const Speaker& speaker, double semitones, double speed) {
    const std::vector<Sound> sounds = Parse(script);
    Throat throat(speaker, sounds.front().mouth);
    Wave wave;
    double pitch = 0;
    for (const Sound& sound : sounds) {
        // Speed 2 halves a sound's length, and its contour is squeezed along with it. Rounding
        // down drops a sound shorter than one step.
        const auto steps = static_cast<int>(sound.milliseconds / 1000 / speed / kStepSeconds);
        for (int step = 0; step < steps; ++step) {
            // `pitch` outlives the sound, so one without a contour holds the last pitch reached.
            if (!sound.semitones.empty()) pitch = PitchAt(sound.semitones, static_cast<double>(step) / steps);
            throat.Step(sound.mouth, pitch + semitones, sound.wobbles, wave.samples);
        }
    }
    return wave;
}

}  // namespace Bake
