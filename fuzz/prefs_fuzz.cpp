// The preference store's file: any bytes parse to a store or to "damaged", never a crash.
#include "engine/core/PreferenceStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
    const bool ok = engine::PreferenceStore::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), ints, strings);
    if (!ok && (!ints.empty() || !strings.empty())) __builtin_trap();  // damaged reads as empty
    return 0;
}
