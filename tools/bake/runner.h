#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/files.h"

namespace Bake {

/// One cacheable piece of work.
struct Job {
    /// The file or folder to blame when the job fails, relative to the source folder.
    Path source;
    /// Everything that the result depends on: the inputs' content, the outputs' names, and a
    /// version that is raised whenever the job's code changes what it makes.
    std::string recipe;
    /// Writes the results into an empty folder, laid out as in the output folder, or throws.
    /// Runs on a worker thread, and only when the cache has nothing for the recipe.
    std::function<void(const Path& folder)> make;
    /// Folders of other jobs (see `Runner::Add`) that `make` reads. They count towards the recipe.
    std::vector<Path> needs = {};
    /// False for results that only other jobs read.
    bool publish = true;
};

/// Runs jobs in parallel through a cache that concurrent bakes may share, and keeps the output
/// folder equal to their results.
class Runner {
public:
    Runner(Path source, Path out, Path cache);

    const Path& SourceFolder() const { return _source; }
    /// Every source file, relative to the source folder and sorted.
    const std::vector<Path>& Sources() const { return _sources; }

    /// Queues a job and returns the folder that holds its results once it has run.
    Path Add(Job job);

    /// Calls `plan` now; what it throws is recorded as a fault of `source`, and the bake goes on.
    void Try(const Path& source, const std::function<void()>& plan);

    /// Runs what is queued and updates the output folder. Returns one message per fault.
    std::vector<std::string> Run();

private:
    struct Queued {
        Job job;
        Path folder;
    };

    void Make(const Queued& queued) const;
    void MakeMissing();
    void Publish();
    void RemoveStale(const std::map<Path, Path>& published);

    Path _source;
    Path _out;
    Path _cache;
    std::vector<Path> _sources;
    std::vector<Queued> _queue;
    std::mutex _faultsMutex;
    std::vector<std::string> _faults;
};

/// Calls `work` for 0 to `count` - 1 on all cores, then rethrows the first exception, if any.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Bake
