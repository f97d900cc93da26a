/*
 * Parses the command line and runs one of four tasks: a full bake when no subcommand is given, or
 * `sheet`, `mix` or `journey`. The last two report to standard output and return from inside the
 * parsing block, while a bake and a sheet preview collect faults that are printed to standard
 * error at the end. The exit code is 0 for success, 1 for faults and 2 for a wrong command line.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/data_jobs.h"
#include "bake/picture_jobs.h"
#include "bake/runner.h"
#include "bake/sheet_preview.h"
#include "bake/sound/journey_report.h"
#include "bake/sound/mix_report.h"
#include "bake/sound/sound_jobs.h"

namespace {

constexpr int kBadSource = 1;
constexpr int kBadUsage = 2;

std::vector<std::string> BakeAll(const std::string& source, const std::string& out,
                                 const std::string& cache) {
    // Jobs have to be queued before `Run`, which works through the queue as it stands at that
    // moment.
    Bake::Runner runner(source, out, cache);
    Bake::AddPictureJobs(runner);
    Bake::AddSoundJobs(runner);
    Bake::AddDataJobs(runner);
    return runner.Run();
}

int Run(int argc, char** argv) {
    CLI::App app("Bakes Tendra's assets from their sources.", "tendra-bake");
    std::string source;
    std::string out;
    std::string cache;
    app.add_option("--source", source, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The folder that the game reads");
    app.add_option("--cache", cache, "Where results are kept between bakes");

    double zoom = 1;
    std::string filter;
    CLI::App* sheet = app.add_subcommand("sheet", "Lay out a sheet's sprites in a PNG");
    // The subcommands store into the same variables as the options above, so `source` is a file
    // here and a folder in a full bake. For `mix`, `out` is a folder that is read.
    sheet->add_option("svg", source, "The sheet")->required()->check(CLI::ExistingFile);
    sheet->add_option("png", out, "The picture to write")->required();
    sheet->add_option("--zoom", zoom, "Pixels per design pixel")->check(CLI::PositiveNumber);
    sheet->add_option("--only", filter, "Show only the sprites whose names contain this");

    std::string narration;
    CLI::App* mix =
        app.add_subcommand("mix", "Measure every baked clip as the game plays it, and the mix of each scene");
    mix->add_option("share", out, "The baked folder, share/tendra")
        ->required()
        ->check(CLI::ExistingDirectory);
    mix->add_option("narration", narration, "An unpacked language pack")
        ->required()
        ->check(CLI::ExistingDirectory);

    std::string capture;
    std::string events;
    CLI::App* journey = app.add_subcommand(
        "journey", "Measure each scene of a journey that the driver recorded with --record-sound");
    journey->add_option("capture", capture, "The WAV file of the whole mix")
        ->required()
        ->check(CLI::ExistingFile);
    journey->add_option("events", events, "What the driver printed")->required()->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        if (mix->parsed())
            return Bake::ReportMix(Bake::MeasureMix(out, narration), std::cout).empty() ? 0 : kBadSource;
        if (journey->parsed()) {
            std::ifstream printed(events);
            const auto levels = Bake::MeasureJourney(Bake::ReadCapture(capture), Bake::ReadScenes(printed));
            return Bake::ReportJourney(levels, std::cout).empty() ? 0 : kBadSource;
        }
        // These three cannot be marked as required on the app itself, because the subcommands do
        // without them.
        if (!sheet->parsed() && (source.empty() || out.empty() || cache.empty())) {
            throw CLI::RequiredError("Each of --source, --out and --cache");
        }
    } catch (const CLI::ParseError& error) {
        // CLI11 also reports a request for help as a parse error, but with exit code 0, which is
        // kept; other codes become `kBadUsage`.
        return app.exit(error) == 0 ? 0 : kBadUsage;
    }

    std::vector<std::string> faults;
    try {
        faults =
            sheet->parsed() ? Bake::PreviewSheet(source, out, zoom, filter) : BakeAll(source, out, cache);
    } catch (const std::exception& error) {
        // Faults inside single sources are already in the returned list; this catches what stops
        // the whole run, such as a source folder that cannot be listed.
        faults.push_back(source + ": " + error.what());
    }
    for (const std::string& fault : faults) std::cerr << "error: " << fault << '\n';
    return faults.empty() ? 0 : kBadSource;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Receives what the `mix` and `journey` branches throw, since the block around them
        // catches parse errors only.
        std::cerr << "error: " << error.what() << '\n';
        return kBadSource;
    }
}
