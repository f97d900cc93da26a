/*
 * Turns the command line into driver options and runs the script on standard input and output,
 * with exceptions from either becoming an exit code.
 */
#include <iostream>

#include "driver/script.h"

int main(int argc, char** argv) {
    try {
        DriverOptions options;
        const std::optional<GameOptions> game = ParseOptions(
            argc, argv, "Runs Tendra without a window, by commands on standard input (see docs/driver.md).",
            {{"--seed", "The seed of the game's and the monkey's chance", &options.seed},
             {"--baby", "The chosen baby, 0 to 3", &options.baby, std::pair(0, 3)},
             {"--render", "Draw every frame, not only those that are saved", &options.render},
             {"--record-sound", "Write what it plays to this WAV file, and each channel beside it",
              &options.recordSound}});
        // Without game options the program ends as a success, before the script starts.
        if (!game) return 0;
        // The table's options were written through their pointers; only the game's come back as a
        // result.
        options.game = *game;
        return RunScript(options, std::cin, std::cout);
    } catch (const std::exception& error) {
        return ExitCodeFor("tendra-drive", error);
    }
}
