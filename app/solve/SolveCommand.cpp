/*
 * Carries out a solve from the command line: finds the level, checks the output folder, searches,
 * measures the slack of the best timeline, saves it and prints the result. Failures that are cheap
 * to detect come before the long search, and the result line is printed only once the timeline has
 * been saved. Progress and errors go to the error stream, so the other carries nothing but that
 * line.
 */
#include "app/solve/SolveCommand.h"

#include "app/Folders.h"
#include "engine/core/FieldError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace app::solve {
namespace {

constexpr double kDefaultSeconds = 10.0;

// Every piece of game state belongs to one engine, so engines run side by side.
constexpr JobMode kJobMode = JobMode::Threads;

// To `decimals` places, dividing so the double printed is the shortest one.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // 0.123456 to 4 places becomes 1234.56, then 1235, then 0.1235.
    return std::round(value * scale) / scale;
}

std::string ProgressLine(const std::string& scene, const SolveTally& tally) {
    // Negative stars mean that no job has reported a played try yet, which differs from a try that
    // earned 0 stars.
    std::string best = tally.bestStars < 0 ? "none yet" : fmt::format("{} stars ({} balls)", tally.bestStars, tally.bestCollected);
    return fmt::format("solve {}: {:.0f} s, {} candidates, best {}\n", scene, tally.seconds, tally.candidates, best);
}

}  // namespace

std::string ReportLine(const std::string& scene, const SolveReport& report, const std::string& timelineFile,
                       double margin, std::uint32_t seed) {
    // The ordered type prints the keys in the order they are assigned, so moving a line below
    // changes the output.
    nlohmann::ordered_json j;
    j["scene"] = scene;
    // Without a best the line is still printed, with zeros here and in the two fields below.
    j["stars"] = report.best ? report.best->outcome.stars : 0;
    j["collected"] = report.best ? report.best->outcome.collected : 0;
    j["total"] = report.best ? report.best->outcome.total : 0;
    j["timeline"] = timelineFile;
    j["candidates"] = report.candidates;
    j["randomCandidates"] = report.randomCandidates;
    j["shares"] = {Rounded(report.Share(1), 4), Rounded(report.Share(2), 4), Rounded(report.Share(3), 4)};
    j["firstRandomReaching"] = report.firstRandomReaching;
    j["margin"] = Rounded(margin, 4);
    j["simulatedSecondsPerSecond"] = Rounded(report.SimulatedSecondsPerSecond(), 1);
    j["seconds"] = Rounded(report.wallSeconds, 2);
    j["jobs"] = report.jobs;
    j["seed"] = seed;
    // An indent of -1 keeps it all on one line. Bytes that are not valid UTF-8, as a file name may
    // hold, are replaced; the default would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

int RunSolve(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path assets = ResolveAssetsFolder();
    LevelSource level;
    try {
        level = LevelSource::Resolve(options.solve, assets);
    } catch (const std::invalid_argument& e) {
        err << "brimful: --solve " << options.solve << ": " << e.what() << '\n';
        return kUsageError;
    } catch (const std::exception& e) {
        err << "brimful: --solve: " << e.what() << '\n';
        return 1;
    }
    // A file that cannot be written is found out now, not after the search.
    const std::filesystem::path file = options.solveOut.empty() ? std::filesystem::path(level.Name() + ".solve.json") : options.solveOut;
    // A bare file name such as level_003.solve.json has an empty parent, which stands for the
    // current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (std::string why; !CanWriteIn(folder, why)) {
        err << "brimful: --solve: cannot write " << file.string() << ": " << why << '\n';
        return 1;
    }
    SolveConfig config;
    config.assetsFolder = assets;
    config.jobs = options.jobs;
    config.seed = options.seed.value_or(1);
    config.candidates = options.candidates;
    config.seconds = options.solveSeconds;
    // The default time applies only when no limit was given. A candidate budget alone gets no
    // deadline, so its result does not depend on the machine's speed.
    if (!config.seconds && !config.candidates) config.seconds = kDefaultSeconds;
    config.mode = kJobMode;
    // Called on this thread, so the stream needs no lock; the flush shows each line at once.
    const SolveReport report = Solve(level, config, [&](const SolveTally& tally) { err << ProgressLine(level.Name(), tally) << std::flush; });
    // One failed job fails the whole command, even if another found a best.
    if (!report.error.empty()) {
        err << "brimful: --solve " << options.solve << ": " << report.error << '\n';
        return 1;
    }
    double margin = 0.0;
    if (report.best) {
        try {
            // The jobs' runners are gone by now, so the margin is measured on a new one.
            CandidateRunner runner(level, assets);
            margin = Margin(runner, report.bestTimeline, report.best->outcome.stars, config.seed);
        } catch (const std::exception& e) {
            err << "brimful: --solve " << options.solve << ": " << e.what() << '\n';
            return 1;
        }
    }
    try {
        // Also runs when nothing was found, and then saves the empty default timeline. The earlier
        // folder check does not rule out a failure here.
        report.bestTimeline.Save(file);
    } catch (const std::exception& e) {
        err << "brimful: --solve: " << e.what() << '\n';
        return 1;
    }
    out << ReportLine(level.Name(), report, file.string(), margin, config.seed) << '\n';
    return 0;
}

}  // namespace app::solve
