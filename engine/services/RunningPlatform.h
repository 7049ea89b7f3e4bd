/*
 * Picks one platform value from the compiler's predefined macros, so the answer is a constant that
 * can be used at compile time.
 */
#pragma once
// The platform this build runs on, decided when it is compiled.

#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, IPhonePlayer, Android, Other };

[[nodiscard]] constexpr RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    // Android compilers define __linux__ too, so this test must come before the Linux one.
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return RuntimePlatform::IPhonePlayer;
#elif defined(__APPLE__)
    // Reached only when the iPhone macro is absent, since both Apple branches see __APPLE__.
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__linux__)
    return RuntimePlatform::LinuxPlayer;
#else
    return RuntimePlatform::Other;
#endif
}

[[nodiscard]] std::string_view PlatformName(RuntimePlatform platform);

}  // namespace engine
