/*
 * Plans, caches and publishes jobs. `Add` names each result folder after a digest of the job's
 * recipe, so an existing folder means that the work is done. `Run` first makes the missing folders
 * in parallel, then links their files into the output folder and removes what earlier bakes left
 * there. Failures of single jobs pass through `Try`, which records them so that the other jobs
 * continue.
 */
#include "bake/runner.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

#include <glib.h>

namespace Bake {

namespace fs = std::filesystem;

namespace {

/// Lists what earlier bakes put in the output folder, so that nothing else is ever removed from it.
constexpr const char* kManifest = ".baked";

std::string Digest(const std::string& content) {
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, content.data(), static_cast<gssize>(content.size())),
        g_free);
    return digest.get();
}

void Place(const Path& cached, const Path& target) {
    std::error_code error;
    // A target that is already a link to the cached file is left alone. A missing target sets
    // `error` and yields false.
    if (fs::equivalent(cached, target, error)) return;
    fs::create_directories(target.parent_path());
    // Hard links cannot replace a file. Removing the old name also leaves alone the cached file
    // that it may be linked to.
    fs::remove(target);
    fs::create_hard_link(cached, target, error);
    if (error) fs::copy_file(cached, target);  // The cache is on another file system.
}

}  // namespace

// `_sources` is filled from `_source`, which works because the header declares `_source` first.
Runner::Runner(Path source, Path out, Path cache)
    : _source(std::move(source)),
      _out(std::move(out)),
      _cache(std::move(cache)),
      _sources(ListFiles(_source)) {
    fs::create_directories(_out);
    fs::create_directories(_cache);
}

Path Runner::Add(Job job) {
    // The folder names of needed jobs are digests of their own recipes, so a change in one of them
    // also gives this job a new folder.
    for (const Path& need : job.needs) job.recipe += need.filename().string();
    Path folder = _cache / Digest(job.recipe);
    // Equal recipes share one folder and are queued once, under the source that came first. Jobs
    // that differ in `publish` both stay.
    const bool queued = std::any_of(_queue.begin(), _queue.end(), [&](const Queued& other) {
        return other.job.publish == job.publish && other.folder.native() == folder.native();
    });
    if (!queued) _queue.push_back({std::move(job), folder});
    return folder;
}

void Runner::Try(const Path& source, const std::function<void()>& plan) {
    try {
        plan();
    } catch (const std::exception& error) {
        // Worker threads get here at the same time while jobs are being made.
        const std::lock_guard lock(_faultsMutex);
        _faults.push_back((_source / source).string() + ": " + error.what());
    }
}

std::vector<std::string> Runner::Run() {
    MakeMissing();
    Publish();
    // Workers finish in varying order; sorting keeps the messages stable.
    std::sort(_faults.begin(), _faults.end());
    return _faults;
}

// A result appears under its final name by one rename, so no other bake ever sees half of it.
void Runner::Make(const Queued& queued) const {
    // The scratch folder lies beside the final one, on the same file system, so that the rename
    // can be atomic. `mkdtemp` replaces the six X's in place.
    std::string scratch = queued.folder.string() + ".XXXXXX";
    if (mkdtemp(scratch.data()) == nullptr) throw Error("cannot write to " + _cache.string());
    try {
        queued.job.make(scratch);
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    std::error_code lostTheRace;
    fs::rename(scratch, queued.folder, lostTheRace);
    // Another bake may have made the same folder meanwhile; its result comes from the same recipe,
    // so this one is dropped. The check below catches renames that failed for other reasons.
    if (lostTheRace) fs::remove_all(scratch);
    if (!fs::exists(queued.folder)) throw Error("cannot write " + queued.folder.string());
}

// Runs in waves. A job that needs a failed one never becomes ready, and adds no fault of its own.
void Runner::MakeMissing() {
    std::vector<const Queued*> waiting;
    for (const Queued& queued : _queue) {
        if (!fs::exists(queued.folder)) waiting.push_back(&queued);
    }
    while (true) {
        // If B needs A, the first wave makes A and the second B. If A fails, B stays blocked, no
        // job is ready, and the loop ends.
        const auto firstBlocked =
            std::stable_partition(waiting.begin(), waiting.end(), [](const Queued* queued) {
                const auto& needs = queued->job.needs;
                return std::all_of(needs.begin(), needs.end(),
                                   [](const Path& need) { return fs::exists(need); });
            });
        if (firstBlocked == waiting.begin()) return;
        ParallelFor(static_cast<size_t>(firstBlocked - waiting.begin()), [&](size_t index) {
            const Queued& queued = *waiting[index];
            if (!fs::exists(queued.folder)) Try(queued.job.source, [&] { Make(queued); });
        });
        // Failed jobs leave the list too and are not tried again.
        waiting.erase(waiting.begin(), firstBlocked);
    }
}

void Runner::Publish() {
    std::map<Path, Path> published;  // Output to source.
    for (const Queued& queued : _queue) {
        if (!queued.job.publish || !fs::exists(queued.folder)) continue;
        Try(queued.job.source, [&] {
            for (const Path& file : ListFiles(queued.folder)) {
                const auto [earlier, added] = published.emplace(file, queued.job.source);
                // The first job in the queue to claim a path keeps it; the later one stops here,
                // with its remaining files unpublished.
                if (!added) throw Error(file.string() + " is also made from " + earlier->second.string());
                Place(queued.folder / file, _out / file);
            }
        });
    }
    RemoveStale(published);
}

void Runner::RemoveStale(const std::map<Path, Path>& published) {
    const Path manifest = _out / kManifest;
    std::istringstream before(fs::exists(manifest) ? ReadFile(manifest) : "");
    for (std::string file; std::getline(before, file);) {
        // Only paths from the old manifest are removed, so foreign files stay. Earlier outputs of
        // a job that failed this time are not in `published`, and go too.
        if (!published.contains(file)) fs::remove(_out / file);
    }
    std::string now;
    for (const auto& entry : published) now += entry.first.string() + '\n';
    WriteFile(manifest, now);
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    // `hardware_concurrency` may return 0, hence the lower bound of one.
    std::vector<std::jthread> workers(
        std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) {
                try {
                    work(index);
                } catch (...) {
                    // Each index has its own slot, so no lock is needed, and the remaining indices
                    // still run.
                    failures[index] = std::current_exception();
                }
            }
        });
    }
    // Destroying the threads joins them; `failures` must not be read earlier.
    workers.clear();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace Bake
