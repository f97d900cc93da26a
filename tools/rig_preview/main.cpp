/*
 * Command line for the contact sheet and the rig check. The options fill a ContactSheet directly,
 * the chosen rigs are checked, and a picture is drawn only if they have no faults. The exit code
 * is 0 for success, 1 for faults or an exception, and 2 for a bad command line.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/scene/world.h"
#include "rig_preview/contact_sheet.h"
#include "rig_preview/rig_check.h"

namespace {

bool Check(const std::vector<std::string>& rigs) {
    bool sound = true;
    for (const std::string& rig : rigs) {
        // Goes through all rigs even after a fault, so one run lists everything.
        for (const std::string& fault : FaultsOfRig(rig)) {
            fmt::print(stderr, "{}\n", fault);
            sound = false;
        }
    }
    return sound;
}

}  // namespace

int main(int argc, char** argv) try {
    ContactSheet sheet;
    std::string file = "rig.png";
    bool checkAll = false;

    CLI::App app("Draws frames of a rig's animations, or checks every rig.", "tendra-rig");
    auto* rig = app.add_option("rig", sheet.rig, "Such as cast/baby");
    app.add_option("names", sheet.names, "Animations, poses, faces or motions (default: all animations)");
    app.add_option("--skin", sheet.skins, "A skin, or several with commas to take in turn")->delimiter(',');
    app.add_option("--frames", sheet.frames, "Frames of each, from first to last")
        ->check(CLI::PositiveNumber);
    app.add_option("--columns", sheet.columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--zoom", sheet.zoom, "1 is the design size")->check(CLI::PositiveNumber);
    app.add_option("--out", file, "The PNG to write");
    app.add_flag("--check", checkAll, "Check that every rig loads and has its pictures")->excludes(rig);
    try {
        app.parse(argc, argv);
        // Thrown inside the try block, so that a missing rig is reported like the parser's own
        // errors.
        if (!checkAll && sheet.rig.empty()) throw CLI::RequiredError("A rig or --check");
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0.
        return app.exit(error) == 0 ? 0 : 2;
    }

    // Must exist before the check and the drawing, which both use the engine.
    const Engine::World world;
    if (!Check(checkAll ? AllRigs() : std::vector{sheet.rig})) return 1;
    if (!checkAll) SaveContactSheet(sheet, file);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
