#pragma once
// Base of the data assets that keep their value in an encrypted save file of their own,
// in the persistent data folder. Every change is written at once and the stored value is
// read back when the asset is enabled.
//
// A save writes the record to a plain temporary file ("temp" + file name + "." + pid),
// enciphers it into a container under a second temporary name (".<name>.<pid>.tmp"),
// flushes that to disk and renames it over the save file: a save that fails half-way
// leaves the previous save whole. Neither temporary file outlives a save or a load,
// failures included; the pid keeps two processes from sharing one, and a load removes
// those of processes that died mid-save.
//
// A load that finds a rejected container (wrong passphrase, damage) deletes the save file
// with a warning; one that fails for a reason of the file system (no room for the
// temporary file) warns and keeps it. Either way the asset keeps its values.

#include "engine/core/DataAsset.h"
#include "game/save/BinaryReader.h"
#include "game/save/BinaryWriter.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace VornGames::SaveSystem {

class Saveable : public engine::DataAsset {
public:
    using WriteAction = std::function<void(BinaryWriter&)>;
    using ReadAction = std::function<void(BinaryReader&)>;

    Saveable();

    // Deletes the save file if there is one; the value in memory is not touched.
    void RemoveStoredFile();

    // The key of the file name and of the container: the build's passphrase unless
    // another is set here before the asset is enabled (tests use their own).
    void SetPassword(std::string password) { password_ = std::move(password); }

    // Empty until the asset is enabled, and empty for an engine without a data folder
    // (nothing is stored then).
    [[nodiscard]] const std::filesystem::path& FilePath() const { return _filePath; }
    [[nodiscard]] const std::filesystem::path& TempFilePath() const { return _tempFilePath; }

protected:
    // Sets both paths from `s`, the asset's name, enciphered into letters and digits.
    void Initialize(std::string_view s);
    // Writes the record through `writeAction` (nothing when it is empty) into the save
    // file. Errors of the file system and of `writeAction` reach the caller.
    void Save(const WriteAction& writeAction);
    // Reads the record through `readAction` when a save file exists and deciphers.
    // Errors of `readAction` reach the caller.
    void Load(const ReadAction& readAction);

private:
    // The container is written here first, then renamed over the save file.
    [[nodiscard]] std::filesystem::path SealedTempPath() const;
    void WriteRecord(const WriteAction& writeAction) const;
    void ReplaceSaveFile(const std::filesystem::path& sealed) const;
    // True when the save file was deciphered into the temporary file.
    [[nodiscard]] bool Decipher();
    void ReadRecord(const ReadAction& readAction) const;
    void WarnRejected(const std::exception& error);
    void WarnKept(const std::exception& error) const;

    std::filesystem::path _filePath;
    std::filesystem::path _tempFilePath;
    std::string password_;
};

}  // namespace VornGames::SaveSystem
