/*
 * Gives the sound tools what they need to use outside programs: a temporary folder bound to an
 * object's lifetime, and a call that runs a program to its end and collects its output and error
 * text together.
 */
#include "bake/sound/command.h"

#include <array>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/files.h"

namespace Bake {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tendra-sound-XXXXXX";
    // mkdtemp replaces the X letters within the string, so the pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string RunCommand(std::vector<std::string> arguments) {
    // One entry more than the arguments, left null, because the list must end with a null pointer.
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();

    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's writing end must be closed before reading, or the read below would never meet
    // the end of the output.
    close(pipeEnds[1]);

    std::string printed;
    std::array<char, 1024> block{};
    for (ssize_t count = 0; (count = read(pipeEnds[0], block.data(), block.size())) > 0;) {
        printed.append(block.data(), static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

    int status = 0;
    // Waiting comes after the pipe is drained, since a child blocked on a full pipe could not
    // exit.
    waitpid(child, &status, 0);
    if (status != 0) throw Error(arguments[0] + " failed: " + printed);
    return printed;
}

}  // namespace Bake
