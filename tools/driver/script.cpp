/*
 * Reads commands line by line, drives the game with them and writes JSON lines to the output. Each
 * line goes through Words, which splits and checks it, and Parse, which turns it into a closure;
 * the closure runs only once the whole line has proved valid. Reports from the game arrive through
 * Hear on the same output, between the answers to state and stats. A report of something missing
 * does not stop the run, but it decides the exit code.
 */
#include "driver/script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/observation.h"

namespace {

using Json = nlohmann::ordered_json;

// Keeps three decimals, so 1.23456 becomes 1235 / 1000 = 1.235.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// The words of one command.
class Words {
public:
    explicit Words(const std::string& line) : _line(line), _stream(line) {}

    // Skips blanks first, so trailing spaces do not count as another word. Once the last word has
    // been read the stream stays at its end, and asking again is harmless.
    bool AtEnd() { return (_stream >> std::ws).eof(); }

    template <class T>
    T Next() {
        T value{};
        // A word that only starts as a number is read up to where the number stops: "wait 12x"
        // yields 12 here, and the leftover "x" makes Run reject the line.
        if (!(_stream >> value)) Reject();
        return value;
    }

    float Seconds() {
        constexpr float kLongest = 1e6;
        const auto seconds = Next<float>();
        // Both ends are allowed: 0 and 1000000 pass, -1 does not.
        if (seconds < 0 || seconds > kLongest) Reject();
        return seconds;
    }

    // PrintState flips the centres of touchables in the same way, so commands and printed
    // positions share one direction of y.
    Vec2 Pixel() {
        const auto x = Next<float>();
        return Flipped({x, Next<float>()});
    }

    // Takes everything to the end of the line, inner and trailing spaces included, so a file name
    // or text may hold several words. It must be the last thing read, and an empty rest is
    // rejected.
    std::string Rest() {
        std::string rest;
        if (!std::getline(_stream >> std::ws, rest)) Reject();
        return rest;
    }

    [[noreturn]] void Reject() const { throw UsageError("bad command: " + _line); }

private:
    std::string _line;
    std::istringstream _stream;
};

class Script : public Tracked {
public:
    // The subscription is made in a callback handed to the driver, because this constructor's own
    // body would run only after the driver has been fully built.
    Script(const DriverOptions& options, std::ostream& output)
        : _output(output), _driver(options, [this] { Use<Reporter>().onReport.Add(Bind(&Script::Hear)); }) {}

    // Returns 1 when the driver gets stuck or something was reported missing, otherwise 0. A
    // UsageError is not caught here and ends the run in the caller.
    int Run(std::istream& input) {
        try {
            // Quitting is tested before reading, so no further line is taken from the input once
            // the game is closing.
            for (std::string line; !Application::IsQuitting() && std::getline(input, line);) {
                Words words(line);
                if (words.AtEnd()) continue;
                const std::function<void()> command = Parse(words);
                // Parse has only read the words so far. Rejecting leftovers before the call means
                // that "tap 10 20 30" throws without tapping at all.
                if (!words.AtEnd()) words.Reject();
                command();
                // Flushed after each command, so that a program reading through a pipe sees the
                // answer before it sends the next one.
                _output.flush();
            }
        } catch (const Stuck& stuck) {
            Log::Error("stuck: {}", stuck.what());
            PrintState();
            return 1;
        }
        return _anythingMissing ? 1 : 0;
    }

private:
    // The captures are read while the closure is being made, not when it runs, so every bad
    // argument is found before the driver is touched. A new command must read its words here too,
    // in the order they are written.
    std::function<void()> Parse(Words& words) {
        const auto name = words.Next<std::string>();
        if (name == "wait") return [this, seconds = words.Seconds()] { _driver.Wait(seconds); };
        if (name == "press") return [this, pixel = words.Pixel()] { _driver.Press(pixel); };
        if (name == "release") return [this] { _driver.Release(); };
        if (name == "tap") return [this, pixel = words.Pixel()] { _driver.Tap(pixel); };
        if (name == "back") return [this] { _driver.Back(); };
        if (name == "rightpress") return [this, pixel = words.Pixel()] { _driver.PressRight(pixel); };
        if (name == "rightrelease") return [this] { _driver.ReleaseRight(); };
        if (name == "wheel") return [this, notches = words.Next<float>()] { _driver.Wheel(notches); };
        if (name == "type") return [this, text = words.Rest()] { _driver.Type(text); };
        // The route is optional; without one the driver gets an empty string.
        if (name == "play") return [this, route = words.AtEnd() ? "" : words.Rest()] { _driver.Play(route); };
        if (name == "monkey") return [this, seconds = words.Seconds()] { _driver.Monkey(seconds); };
        if (name == "shot") return [this, file = words.Rest()] { _driver.Shot(file); };
        if (name == "state") return [this] { PrintState(); };
        if (name == "stats") return [this] { PrintStats(); };
        if (name == "move") {
            const Vec2 pixel = words.Pixel();
            // The seconds may be left out and are then 0. The pixel is read in its own statement
            // above, as it comes first on the line.
            return [this, pixel, seconds = words.AtEnd() ? 0 : words.Seconds()] {
                _driver.Move(pixel, seconds);
            };
        }
        if (name == "resize") {
            const auto width = words.Next<int>();
            const auto height = words.Next<int>();
            constexpr int kSmallest = 64;
            constexpr int kLargest = 8192;
            // Both sides must lie within 64 to 8192: 64 by 8192 passes, 63 by 100 does not.
            if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest) words.Reject();
            return [this, width, height, seconds = words.AtEnd() ? 0 : words.Seconds()] {
                _driver.Resize(Vec2(width, height), seconds);
            };
        }
        if (name == "film") {
            const auto folder = words.Next<std::string>();
            return [this, folder, seconds = words.Seconds()] { _driver.Film(folder, seconds); };
        }
        // Reached by an unknown command name. Reject never returns, so no closure is needed here.
        words.Reject();
    }

    void Print(const std::string& event, const Json& fields) {
        Json line{{"t", Rounded(Time::UnscaledNow())}, {"event", event}};
        // Fields are merged after the time and event, so a field named "t" or "event" would
        // replace the value set above.
        line.update(fields);
        // An indent of -1 keeps the object on one line, which the format of one object a line
        // depends on. Text that is not valid UTF-8 gets replacement characters instead of making
        // dump throw.
        _output << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    }

    void Hear(const ReportEntry& entry) {
        // Once set, this stays set, and Run turns it into exit code 1 at the end.
        _anythingMissing |= entry.event == "missing";
        Json fields = Json::object();
        for (const ReportField& field : entry.fields) {
            // The generic lambda stores each kind of value as its own JSON type, so numbers do not
            // turn into strings.
            std::visit([&](const auto& value) { fields[field.name] = value; }, field.value);
        }
        Print(entry.event, fields);
    }

    void PrintState() {
        Json touchables = Json::array();
        for (const Touchable& touchable : Touchables()) {
            const Vec2 center = Flipped(touchable.area.Center());
            touchables.push_back({{"name", touchable.node->Name()},
                                  {"x", std::lround(center.x)},
                                  {"y", std::lround(center.y)},
                                  {"w", std::lround(touchable.area.Size().x)},
                                  {"h", std::lround(touchable.area.Size().y)}});
        }
        const std::string step = RunningStepName();
        const std::optional<Dialog> dialog = TopDialog();
        const Vec2 camera = ToWorld(Screen::Size() / 2.f);
        Print("state", {{"scene", Use<Scenes>().Current()},
                        {"step", step.empty() ? Json() : Json(step)},
                        {"dialog", dialog ? Json{{"type", dialog->type}, {"texts", dialog->texts}} : Json()},
                        {"camera", {{"x", Rounded(camera.x)}, {"y", Rounded(camera.y)}}},
                        {"touchables", touchables}});
    }

    void PrintStats() {
        const Statistics::Summary stats = _driver.TakeStats();
        Print("stats", {{"update_ms_p99", Rounded(stats.updateMsP99)},
                        {"frame_ms_p95", Rounded(stats.frameMsP95)},
                        {"screens_p95", Rounded(stats.screensShadedP95)},
                        {"screens_untouched_p95", Rounded(stats.screensUntouchedP95)},
                        {"draw_calls_max", stats.drawCallsMax},
                        {"load_ms_max", Rounded(stats.loadMsMax)},
                        {"peak_mb", Rounded(stats.peakMb)}});
    }

    std::ostream& _output;
    bool _anythingMissing = false;
    // Declared last, so that it is built after and destroyed before the members above, which Hear
    // uses when a report comes in.
    Driver _driver;
};

}  // namespace

int RunScript(const DriverOptions& options, std::istream& input, std::ostream& output) {
    return Script(options, output).Run(input);
}
