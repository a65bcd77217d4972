/*
 * Runs the jobs of the bakers, but only those whose inputs, code or results have changed since the
 * last run. PlanAll gives each job a fingerprint, and Bake compares it with the stamps of the last
 * run, runs the stale jobs in parallel, removes leftover files and writes the manifest. The stamps
 * are saved twice: before the work without the stale jobs, and afterwards with those that
 * succeeded.
 */
#include "bake/Oven.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/platform/Files.h"

namespace bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BakedFile, size, sha256)

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// What a job was last baked from, and what came of it.
struct Stamp {
    // The hash of the baker's code followed by the hash of the job's input files.
    std::string inputs;
    BakedFiles files;
};
// Reading throws if a field is missing, so stamps from before a change to these fields count as
// unreadable and everything is baked again.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, inputs, files)

using Stamps = std::map<std::string, Stamp>;

// A job on its way through Bake. The stamp starts with its inputs alone; its files come from the
// old stamp or from the run.
struct Work {
    std::string name;
    Job job;
    Stamp stamp;
    std::string error;
};

/// Tells files apart by name and content, reading each only once.
class Fingerprints {
public:
    // The order of the files counts, but their folders do not, as only the file name goes in. A
    // file that cannot be read counts as empty.
    std::string Of(const std::vector<Path>& files) {
        std::string all;
        for (const Path& file : files) {
            auto [known, isNew] = hashes_.try_emplace(file);
            if (isNew) known->second = engine::Sha256(engine::ReadFile(file).value_or(""));
            all += file.filename().string() + known->second;
        }
        return engine::Sha256(all);
    }

private:
    std::map<Path, std::string> hashes_;
};

Stamps ReadStamps(const Path& file) {
    try {
        return json::parse(engine::ReadFile(file).value_or("")).get<Stamps>();
    } catch (const json::exception&) {
        return {};  // Everything is baked again.
    }
}

void WriteIfChanged(const Path& file, const std::string& text) {
    // A missing file differs even from an empty text, so it is written in any case.
    if (engine::ReadFile(file) != text) engine::WriteFileDurably(file, text);
}

bool IsIntact(const BakedFiles& files, const Path& package) {
    // Compares presence and size; contents are not hashed again. For a missing file the size call
    // reports failure as the largest possible number, which matches no real size.
    return std::ranges::all_of(files, [&](const auto& file) {
        std::error_code missing;
        return fs::file_size(package / file.first, missing) == file.second.size;
    });
}

std::vector<Path> CodeOf(const Baker& baker, const Path& root) {
    std::vector<Path> files = FilesBelow(root / "tools/bake" / baker.kind);
    for (const std::string& name : baker.sharedCode) {
        const Path shared = root / name;
        std::ranges::copy(fs::is_directory(shared) ? FilesBelow(shared) : std::vector{shared},
                          std::back_inserter(files));
    }
    return files;
}

std::vector<Work> PlanAll(const std::vector<Baker>& bakers, const Path& root) {
    Fingerprints fingerprints;
    std::vector<Work> all;
    for (const Baker& baker : bakers) {
        Plan plan(root / "assets");
        baker.plan(plan);
        const std::string code = fingerprints.Of(CodeOf(baker, root));
        for (const Job& job : plan.Jobs()) {
            // The name is the key of the stamp, so two jobs of one baker must not share it.
            all.push_back({baker.kind + ": " + job.name, job, {code + fingerprints.Of(job.inputs), {}}, {}});
        }
    }
    return all;
}

void Run(Work& work, const Path& package) {
    // One failing job must not stop the others. Its list of files stays empty, because it is set
    // only after the run.
    try {
        Output output(package);
        work.job.run(output);
        work.stamp.files = output.Written();
    } catch (const std::exception& error) {
        work.error = error.what();
    }
}

void WriteManifest(const BakedFiles& files, const Path& package, const std::string& version) {
    json list = json::array();
    for (const auto& [name, file] : files)
        list.push_back({{"name", name}, {"size", file.size}, {"sha256", file.sha256}});
    WriteIfChanged(package / "manifest.json", json{{"version", version}, {"files", list}}.dump(1));
    WriteIfChanged(package / "version.txt", version);
}

}  // namespace

BakeResult Bake(const std::vector<Baker>& bakers, const Path& root, const Path& package, const std::string& version) {
    // The stamps lie beside the package and not in it, for example game.stamps.json next to game.
    const Path stampFile = package.string() + ".stamps.json";
    const Stamps before = ReadStamps(stampFile);
    std::vector<Work> all = PlanAll(bakers, root);

    Stamps stamps;
    // Points into the vector above, which must not grow from here on.
    std::vector<Work*> stale;
    for (Work& work : all) {
        const auto old = before.find(work.name);
        if (old != before.end() && old->second.inputs == work.stamp.inputs && IsIntact(old->second.files, package)) {
            stamps[work.name] = work.stamp = old->second;
        } else {
            stale.push_back(&work);
        }
    }
    // Should we be interrupted, no stamp may vouch for a file that is being rewritten.
    WriteIfChanged(stampFile, json(stamps).dump());
    // Each call works on its own entries, so the jobs need no lock between them here.
    engine::ParallelFor(stale.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) Run(*stale[i], package);
    });

    BakeResult result{static_cast<int>(stale.size()), {}};
    BakedFiles files;
    for (Work& work : all) {
        for (const auto& file : work.stamp.files) {
            // The job that comes first in the plan keeps the file, and the later one fails.
            if (!files.insert(file).second) work.error = file.first + " is written by another job too";
        }
        // A failed job gets no stamp and is therefore stale again on the next run.
        if (work.error.empty()) {
            stamps[work.name] = work.stamp;
        } else {
            result.errors.push_back(work.name + ": " + work.error);
        }
    }
    // Deletes what no job lists any more, such as the output of a removed asset. A job that failed
    // to run lists nothing, so its earlier files go as well.
    for (const Path& file : FilesBelow(package / "Assets")) {
        if (!files.contains(file.lexically_relative(package))) fs::remove(file);
    }
    WriteManifest(files, package, version);
    // Comes last, so that the stamps speak only for files that are already in place.
    WriteIfChanged(stampFile, json(stamps).dump());
    return result;
}

}  // namespace bake
