// The save container against the standard tools doing the same work on the same file:
// `openssl enc -aes-256-cbc` both ways plus `openssl dgst -sha256` of the plain data each
// way (the container digests its data too). Reported as ours / tools (target: <= 1).
// Also reports the peak resident memory of one round trip, which must not grow with
// the file's size: the container streams through fixed buffers.

#include "engine/crypto/File.h"
#include "engine/crypto/RandomBytes.h"
#include "game/save/Encryption.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using VornGames::SaveSystem::Encryption;

constexpr std::string_view Pass = "benchmark passphrase";
constexpr std::size_t MiB = 1024 * 1024;

// A scratch folder with one random plain file of `size` bytes, written in 1 MiB pieces.
class Scratch {
public:
    explicit Scratch(std::size_t size) {
        std::string pattern = (fs::temp_directory_path() / "brimful-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        engine::File out = engine::File::OpenWrite(Plain());
        for (std::size_t done = 0; done < size; done += MiB) {
            out.Write(engine::crypto::RandomBytes(std::min(MiB, size - done)));
        }
        out.Close();
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] fs::path Plain() const { return dir_ / "plain.bin"; }
    [[nodiscard]] fs::path operator/(const char* name) const { return dir_ / name; }

private:
    fs::path dir_;
};

void RoundTrip(const Scratch& scratch) {
    Encryption::EncryptFile(scratch.Plain(), scratch / "save.dat", Pass);
    Encryption::DecryptFile(scratch / "save.dat", scratch / "out.bin", Pass);
}

bool RoundTripWithTools(const Scratch& scratch) {
    const std::string key = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
    const std::string iv = "0123456789abcdef0123456789abcdef";
    const std::string plain = scratch.Plain().string();
    const std::string enc = (scratch / "tool.enc").string();
    const std::string dec = (scratch / "tool.dec").string();
    const std::string command = "openssl dgst -sha256 " + plain + " >/dev/null && openssl enc -aes-256-cbc -K " + key +
                                " -iv " + iv + " -in " + plain + " -out " + enc + " && openssl enc -d -aes-256-cbc -K " +
                                key + " -iv " + iv + " -in " + enc + " -out " + dec + " && openssl dgst -sha256 " + dec +
                                " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// Resets the kernel's peak-RSS mark; false where /proc does not offer it.
bool ResetPeakRss() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// Peak resident memory since the last reset, in KiB (VmHWM).
double PeakRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
}

double CurrentRssKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
    }
    return 0;
}

void BM_ContainerRoundTrip(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0)) * MiB;
    const Scratch scratch(size);
    RoundTrip(scratch);  // warm the page cache and the allocator
    const double base = CurrentRssKiB();
    const bool peakKnown = ResetPeakRss();
    for (auto _ : state) {
        RoundTrip(scratch);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 2 * size));
    if (peakKnown) {
        state.counters["peak_rss_KiB"] = PeakRssKiB();
        state.counters["peak_rss_growth_KiB"] = PeakRssKiB() - base;
    }
}
BENCHMARK(BM_ContainerRoundTrip)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContainerVsOpenSslTools(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0)) * MiB;
    const Scratch scratch(size);
    if (!RoundTripWithTools(scratch)) {
        state.SkipWithError("the openssl tool is not installed");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double ours = 0;
    double tools = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        RoundTrip(scratch);
        const auto middle = Clock::now();
        benchmark::DoNotOptimize(RoundTripWithTools(scratch));
        const auto end = Clock::now();
        ours += std::chrono::duration<double>(middle - start).count();
        tools += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = 1000 * ours / n;
    state.counters["tools_ms"] = 1000 * tools / n;
    state.counters["ratio"] = ours / tools;
}
BENCHMARK(BM_ContainerVsOpenSslTools)->Arg(16)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
