/*
 * Gives each platform value its name as text, with "Other" for a value outside the enum; the views
 * point at literals and stay valid throughout the run.
 */
#include "engine/services/RunningPlatform.h"

namespace engine {

std::string_view PlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::OSXPlayer: return "OSXPlayer";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::Other: return "Other";
    }
    return "Other";
}

}  // namespace engine
