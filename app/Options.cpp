/*
 * Turns the words of the command line into an Options value, or into an exit status with the text
 * to print. ParseOptions builds one Parser per call; its constructor declares the options to
 * CLI11, most bound straight to fields of the Options it holds, the rest to plain variables that
 * Finish copies into optionals once parsing has succeeded. The rules between options are declared
 * as excludes and needs, so CLI11 itself refuses a wrong combination. Help, version and errors all
 * leave the parse as exceptions, which ParseOptions turns into a ParseResult.
 */
#include "app/Options.h"

#include "app/Version.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace app {
namespace {

// CLI11 checks that take the value as text and say what was wrong with it.
// The validators have no description, so --help shows just the value's name.
CLI::Validator InRange(long long minimum, long long maximum = std::numeric_limits<long long>::max()) {
    // CLI11 takes an empty string from a check as "accepted" and other text as the error message.
    // With InRange(1, 256), "300" is refused with "'300' is above 256", while "256" passes, as
    // both bounds are included.
    return CLI::Validator(
        [minimum, maximum](std::string& text) -> std::string {
            // Wider than the 32-bit seed, so 4294967296 is read whole and refused as above the
            // maximum instead of wrapping to 0.
            long long value = 0;
            if (!CLI::detail::lexical_cast(text, value)) return "'" + text + "' is not a whole number";
            if (value < minimum) return "'" + text + "' is below " + std::to_string(minimum);
            if (value > maximum) return "'" + text + "' is above " + std::to_string(maximum);
            return {};
        },
        "");
}

// Judges the name alone and ignores case: "shot.PNG" passes, "shot.jpg" and "shot" do not. The
// file itself is not looked at.
CLI::Validator PngPath() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            // A copy is lowered, so the path keeps the case it was typed in. The cast to unsigned
            // char below matters for non-ASCII names: std::tolower is undefined for the negative
            // values a plain char may hold.
            std::string ext = std::filesystem::path(text).extension().string();
            std::transform(ext.begin(), ext.end(), ext.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (ext != ".png") return "'" + text + "' does not end in .png";
            return {};
        },
        "");
}

// Shows an option's value names only; the rules between options are in the error
// a wrong combination gets, and would crowd the list.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* opt) const override {
        // A type size of 0 marks a flag, which takes no value: --headless gets nothing after its
        // name, --frames gets " N".
        return opt->get_type_size() == 0 ? std::string() : " " + opt->get_type_name();
    }
};

// CLI11's messages may span lines; the player gets one.
std::string OneLine(std::string text) {
    // Newlines become spaces first, so one that ended the message is then trimmed as a trailing
    // space: "a\nb\n" ends as "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// CLI11 keeps references to the fields bound here and writes through them during the parse, so a
// Parser has to stay where it was built until parsing is done.
struct Parser {
    CLI::App cli{"Brimful: draw lines, roll the water, lava and acid into their cups.", "brimful"};
    Options o;
    // These variables hold 0 both when the option is absent and when 0 was typed, so their value
    // alone can't tell the two apart; the Option pointers beside them, owned by cli, are kept so
    // that Finish can ask.
    int scene = 0;
    std::int64_t frames = 0;
    std::uint32_t seed = 0;
    CLI::Option* sceneOpt = nullptr;
    CLI::Option* framesOpt = nullptr;
    CLI::Option* seedOpt = nullptr;
    std::string editor;
    CLI::Option* editorOpt = nullptr;
    double seconds = 0.0;
    std::int64_t candidates = 0;
    CLI::Option* secondsOpt = nullptr;
    CLI::Option* candidatesOpt = nullptr;

    // The order of the Add calls matters: excludes and get_option look a name up among the options
    // declared so far and throw when it is missing. AddHeadlessOptions names --record, and
    // AddSolveOptions names options from all three groups before it.
    Parser() {
        cli.set_version_flag("--version", std::string("brimful ") + Version(), "Print the version and exit");
        auto formatter = std::make_shared<HelpFormatter>();
        formatter->column_width(26);
        cli.formatter(formatter);
        cli.footer("With no option brimful plays in a window, starting at the logo scene.\n"
                   "Exit status: 0 when all went well, 1 when something failed, 2 for a bad command line.");
        AddPlayOptions();
        AddHeadlessOptions();
        AddTools();
        AddSolveOptions();
    }

    // An exclusion in CLI11 works both ways, so each pair is declared once, on whichever option
    // comes later.
    void AddPlayOptions() {
        sceneOpt = cli.add_option("--scene", scene,
                                  "Start at build index N (N >= 2 is stored as the level to open)")
                       ->type_name("N")->check(InRange(0));
        auto* demo = cli.add_option("--demo", o.demo, "Open a demo scene of assets/demos.json")
                         ->type_name("NAME");
        demo->excludes(sceneOpt);
        cli.add_option("--level", o.level, "Play a level scene file from anywhere (its preferences stay in memory)")
            ->type_name("FILE")->excludes(sceneOpt)->excludes(demo);
        // The level may be left out, so --editor alone is valid; Finish goes by the option's
        // count, not by its text.
        editorOpt = cli.add_option("--editor", editor,
                                   "Make a level: an empty one, or a copy of LEVEL (a file, a build index or a saved level)")
                        ->type_name("[LEVEL]")->expected(0, 1)->excludes(sceneOpt)->excludes(demo)->excludes("--level");
        auto* record = cli.add_option("--record", o.record, "Play in a window and save every touch as a timeline")
                           ->type_name("FILE");
        auto* headless = cli.add_flag("--headless", o.headless, "No window; fixed 1/60 s frames");
        record->excludes(headless);
        cli.add_option("--data-dir", o.dataDir, "Where preferences and saves live")->type_name("DIR");
        cli.add_flag("--verbose", o.verbose, "Print information lines too (warnings and errors always)");
    }

    void AddHeadlessOptions() {
        const char* group = "Runs (mostly with --headless)";
        auto* input = cli.add_option("--input", o.input,
                                     "Replay a touch timeline (the assets/solutions/*.json format)")
                          ->type_name("FILE")->group(group);
        input->excludes("--record");
        framesOpt = cli.add_option("--frames", frames, "Stop after N frames")
                        ->type_name("N")->check(InRange(0))->group(group);
        cli.add_flag("--until-settled", o.untilSettled,
                     "Stop once every ball is collected, gone or at rest for 1 s (at most 120 s)")
            ->group(group);
        cli.add_option("--screenshot", o.screenshot, "Render the last frame to a PNG")
            ->type_name("FILE.png")->check(PngPath())->group(group);
        seedOpt = cli.add_option("--seed", seed, "Seed of the random source (headless default 1; windowed: the clock)")
                      ->type_name("N")->check(InRange(0, std::numeric_limits<std::uint32_t>::max()))->group(group);
        // Bound directly, as 0 already means off in Options; the check refuses a typed 0.
        cli.add_option("--soak", o.soak, "Play every level's solution N times in one process")
            ->type_name("N")->check(InRange(1))->group(group);
    }

    void AddTools() {
        const char* group = "Tools";
        auto* check = cli.add_flag("--check-scenes", o.checkScenes,
                                   "Load every scene of the build and the demos and report errors")
                          ->group(group);
        // Unlike excludes, needs works one way: --replay alone is an error, --check-scenes alone
        // is not.
        cli.add_flag("--replay", o.replay, "With --check-scenes: play every level's solution; each must earn 3 stars")
            ->needs(check)->group(group);
        // Exactly two words are taken, so the vector ends up empty or with IN at 0 and OUT at 1,
        // which Run relies on.
        auto* enc = cli.add_option("--encrypt-file", o.encryptFile, "Write the save container of IN to OUT")
                        ->type_name("IN OUT")->expected(2)->group(group);
        auto* dec = cli.add_option("--decrypt-file", o.decryptFile, "Write the data of the save container IN to OUT")
                        ->type_name("IN OUT")->expected(2)->group(group);
        enc->excludes(dec);
        auto* import = cli.add_option("--import", o.importFile, "Check a shared level file and add it to the saved levels")
                           ->type_name("FILE")->group(group);
        import->excludes(enc)->excludes(dec)->excludes(check);
        check->excludes(enc)->excludes(dec);
    }

    void AddSolveOptions() {
        const char* group = "Solver";
        auto* solve = cli.add_option("--solve", o.solve, "Search a level (build index or scene file) for a solution")
                          ->type_name("N|FILE.json")->group(group);
        secondsOpt = cli.add_option("--seconds", seconds, "Search for S seconds (default 10 without --candidates)")
                         ->type_name("S")->check(CLI::PositiveNumber)->group(group);
        candidatesOpt = cli.add_option("--candidates", candidates, "Try N candidates in all (the same N, the same result)")
                            ->type_name("N")->check(InRange(1))->group(group);
        cli.add_option("--jobs", o.jobs, "Run J searches at once, an engine each")
            ->type_name("J")->check(InRange(1, 256))->group(group);
        cli.add_option("--out", o.solveOut, "Write the best touch timeline to FILE (default SCENE.solve.json)")
            ->type_name("FILE")->group(group);
        // --replay needs no entry here: it requires --check-scenes, which is listed.
        for (const char* other : {"--scene", "--demo", "--record", "--input", "--soak", "--check-scenes",
                                  "--encrypt-file", "--decrypt-file", "--frames", "--until-settled", "--screenshot"})
            solve->excludes(other);
        for (const char* needsSolve : {"--seconds", "--candidates", "--jobs", "--out"}) cli.get_option(needsSolve)->needs(solve);
    }

    // Call only after a parse that succeeded. With --frames 0 the optional holds 0; without
    // --frames it stays empty, and the run has no frame limit of its own.
    void Finish() {
        if (sceneOpt->count() > 0) o.scene = scene;
        if (framesOpt->count() > 0) o.frames = frames;
        if (seedOpt->count() > 0) o.seed = seed;
        if (editorOpt->count() > 0) o.editor = editor;
        if (secondsOpt && secondsOpt->count() > 0) o.solveSeconds = seconds;
        if (candidatesOpt && candidatesOpt->count() > 0) o.candidates = candidates;
    }
};

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Parser p;
    ParseResult result;
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    try {
        p.cli.parse(reversed);
        p.Finish();
        // Only this path leaves exitStatus empty, which tells RunCommandLine to go on and run the
        // options.
        result.options = std::move(p.o);
    } catch (const CLI::CallForHelp&) {
        // The help and version exceptions derive from CLI::ParseError, so their handlers must
        // stand before that one; after it, --help would end as a usage error with status 2.
        result.out = p.cli.help();
        result.exitStatus = 0;
    } catch (const CLI::CallForAllHelp&) {
        result.out = p.cli.help();
        result.exitStatus = 0;
    } catch (const CLI::CallForVersion& e) {
        // The exception carries the version text given to set_version_flag.
        result.out = std::string(e.what()) + "\n";
        result.exitStatus = 0;
    } catch (const CLI::ParseError& e) {
        result.error = "brimful: " + OneLine(e.what()) + " (see brimful --help)\n";
        result.exitStatus = kUsageError;
    }
    return result;
}

}  // namespace app
