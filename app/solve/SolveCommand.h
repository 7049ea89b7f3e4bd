#pragma once
// `brimful --solve N|FILE.json`: searches the level, writes the best touch
// timeline, prints one JSON line (progress goes to stderr once a second):
//
//   {"scene":"level_003","stars":3,"collected":10,"total":10,"timeline":"level_003.solve.json",
//    "candidates":812,"randomCandidates":300,"shares":[0.41,0.12,0.02],"firstRandomReaching":[1,4,0],"margin":0.94,
//    "simulatedSecondsPerSecond":2450.3,"seconds":10.02,"jobs":1,"seed":1}

#include "app/Options.h"
#include "app/solve/Solve.h"

#include <iosfwd>
#include <string>

namespace app::solve {

// Exit status 0 when the search ran (whatever it found), 1 when the level does not
// load or the timeline cannot be written, kUsageError for a level the build does not have.
[[nodiscard]] int RunSolve(const Options& options, std::ostream& out, std::ostream& err);

// The JSON line of a finished solve.
[[nodiscard]] std::string ReportLine(const std::string& scene, const SolveReport& report, const std::string& timelineFile,
                                     double margin, std::uint32_t seed);

}  // namespace app::solve
