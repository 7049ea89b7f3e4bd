#pragma once
// The save tool: --encrypt-file IN OUT and --decrypt-file IN OUT, for a person who
// needs to look into or repair a save file.

#include "app/Folders.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace app {

enum class SaveToolMode { Encrypt, Decrypt };

// The build's passphrase, or $BRIMFUL_PASSPHRASE when it is set and not empty.
[[nodiscard]] std::string SavePassphrase(const EnvLookup& env = SystemEnv);

// Writes OUT from IN. OUT appears only when the whole file was written (and, when
// decrypting, verified): the work goes to a 0600 temporary beside OUT
// ("OUT.brimful-part-<pid>-XXXXXX") that is renamed into place, so a rejected
// container leaves no OUT and an older OUT untouched. The temporary is removed on
// every failure and on SIGINT, SIGTERM and SIGHUP; one a SIGKILL left is removed by
// the next run for the same OUT. When OUT is a symbolic link its target is written
// (atomically, beside the target) and the link stays; an OUT that exists and is not
// a regular file (a folder, a device) is refused. A replaced file keeps its
// permissions; a new one is 0600. Nothing is ever read from a FIFO.
// Returns 0, or 1 after one line on `err` naming the argument at fault
// ("brimful: IN: CryptoHelpException: File destroyed").
int RunSaveTool(SaveToolMode mode, const std::filesystem::path& in, const std::filesystem::path& out,
                const std::string& passphrase, std::ostream& err);

}  // namespace app
