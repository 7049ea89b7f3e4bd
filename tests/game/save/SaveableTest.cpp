// What a damaged save, a full disk or a failing write does to a self-saving asset: only a
// rejected container is deleted, a good save is never lost to a failed write, and no
// temporary file is left behind.

#include "engine/core/Log.h"
#include "engine/crypto/FileError.h"
#include "game/save/Resource.h"
#include "tests/game/save/SaveFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using testsupport::ReadAll;
using brimtest::SaveFolder;
using testsupport::WriteAll;
using VornGames::SaveSystem::BinaryReader;
using VornGames::SaveSystem::BinaryWriter;
using VornGames::SaveSystem::Saveable;

const std::string Intro = "An error occured while decrypting the saved file for: Coins. ";

// A saveable whose record is whatever the test writes and reads.
class Record : public Saveable {
public:
    void OnEnable() override { Initialize(GetName()); }
    using Saveable::Load;
    using Saveable::Save;
};

// Lets a test put obstacles in the data folder's way; a folder made read-only is made
// writable again before the folder is removed.
class SaveFailures : public SaveFolder {
protected:
    ~SaveFailures() override { fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add); }

    // Saves `amount` for "Coins" in a run of its own.
    void SaveCoins(int amount) {
        auto run = NewRun();
        Load<Resource>(*run, "Coins", "Resource")->SetAmount(amount);
    }
    [[nodiscard]] int LoadCoins() {
        auto run = NewRun();
        return Load<Resource>(*run, "Coins", "Resource")->GetAmount();
    }
    [[nodiscard]] std::vector<std::string> OnlyTheSave() const { return {SavePath("Coins").filename().string()}; }
    [[nodiscard]] fs::path SealedPath() const {
        return dir / ("." + SavePath("Coins").filename().string() + "." + std::to_string(::getpid()) + ".tmp");
    }
    static bool IsRoot() { return ::geteuid() == 0; }
    void MakeReadOnly() { fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec); }
};

std::vector<std::uint8_t> Flip(std::vector<std::uint8_t> bytes, std::size_t at) {
    bytes.at(at) ^= 0x01;
    return bytes;
}

std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST_F(SaveFailures, ARejectedContainerIsDeletedWithAWarningAndTheNextChangeSavesAgain) {
    const struct {
        const char* name;
        std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> damage;
        std::string error;  // the whole "Error:" text, or its start for cipher errors
        bool exact;
    } cases[] = {
        {"flipped data bit", [](auto b) { return Flip(b, 32 + 20); }, "CryptoHelpException: File destroyed", true},
        {"flipped IV bit under the tag", [](auto b) { return Flip(b, 12); }, "CryptoHelpException: File destroyed", true},
        {"flipped last byte", [](auto b) { return Flip(b, 95); }, "CipherError: ", false},
        {"cut inside a block", [](auto b) { return Cut(b, 40); }, "CipherError: ", false},
        {"cut by a whole block", [](auto b) { return Cut(b, 80); }, "CryptoHelpException: File destroyed", true},
        {"shorter than the clear header", [](auto b) { return Cut(b, 10); }, "CipherError: ", false},
        {"empty file", [](auto b) { return Cut(b, 0); }, "CipherError: ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveCoins(5);
        WriteAll(SavePath("Coins"), c.damage(ReadAll(SavePath("Coins"))));

        auto run = NewRun();
        engine::LogCapture log;
        auto coins = Load<Resource>(*run, "Coins", "Resource", {{"amount", 7}});
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
        const std::string& warning = log.Lines().at(0).text;
        const std::string expected = Intro + "File is deleted.\nError: " + c.error;
        if (c.exact) EXPECT_EQ(warning, expected);
        else EXPECT_EQ(warning.substr(0, expected.size()), expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Loading..."), 0);
        EXPECT_EQ(coins->GetAmount(), 7);  // the asset file's value stays
        EXPECT_TRUE(Files().empty());      // save and temporary file are both gone

        coins->Increase(2);
        EXPECT_EQ(LoadCoins(), 9);
        fs::remove(SavePath("Coins"));
    }
}

TEST_F(SaveFailures, AContainerUnderAnotherPassphraseIsRejected) {
    {
        auto run = NewRun();
        auto other = Make<Resource>(*run, "Resource");
        other->SetPassword("another build's passphrase");
        run->AddAsset("Coins", other);
        other->SetAmount(5);
        // Same folder, other name: put it where this build looks for "Coins".
        fs::rename(other->FilePath(), SavePath("Coins"));
    }
    engine::LogCapture log;
    EXPECT_EQ(LoadCoins(), 0);
    EXPECT_TRUE(log.Contains(Intro + "File is deleted.\nError: CryptoHelpException: File destroyed"));
    EXPECT_TRUE(Files().empty());
}

// The disk, not the container, failed: the save may be good, so it stays for a later run.
TEST_F(SaveFailures, ALoadThatTheFileSystemFailsKeepsTheSave) {
    const struct {
        const char* name;
        std::function<void()> obstruct;
        bool needsNonRoot;
    } cases[] = {
        {"temporary name taken by a folder", [this] { fs::create_directory(TempPath("Coins")); }, false},
        {"disk full", [this] { fs::create_symlink("/dev/full", TempPath("Coins")); }, false},
        {"read-only folder", [this] { MakeReadOnly(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && IsRoot()) {
            continue;  // permissions do not stop root
        }
        SaveCoins(5);
        const auto saved = ReadAll(SavePath("Coins"));
        c.obstruct();

        auto run = NewRun();
        engine::LogCapture log;
        auto coins = Load<Resource>(*run, "Coins", "Resource", {{"amount", 7}});
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
        const std::string expected = Intro + "File is kept.\nError: FileError: ";
        EXPECT_EQ(log.Lines().at(0).text.substr(0, expected.size()), expected);
        EXPECT_EQ(coins->GetAmount(), 7);
        EXPECT_TRUE(ReadAll(SavePath("Coins")) == saved) << "the save changed";

        fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_EQ(Files(), OnlyTheSave());  // the obstacle in the temporary name is cleared
        EXPECT_EQ(LoadCoins(), 5);          // and the next run reads the save
        fs::remove(SavePath("Coins"));
    }
}

TEST_F(SaveFailures, ASaveThatFailsKeepsThePreviousSaveAndLeavesNoTemporaryFile) {
    const struct {
        const char* name;
        std::function<void()> obstruct;
        bool needsNonRoot;
    } cases[] = {
        {"disk full for the record", [this] { fs::create_symlink("/dev/full", TempPath("Coins")); }, false},
        {"disk full for the container", [this] { fs::create_symlink("/dev/full", SealedPath()); }, false},
        {"container name taken by a folder", [this] { fs::create_directory(SealedPath()); }, false},
        {"read-only folder", [this] { MakeReadOnly(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && IsRoot()) {
            continue;
        }
        SaveCoins(5);
        const auto saved = ReadAll(SavePath("Coins"));
        auto run = NewRun();
        auto coins = Load<Resource>(*run, "Coins", "Resource");
        c.obstruct();

        EXPECT_THROW(coins->SetAmount(9), engine::FileError);
        fs::permissions(dir.Path(), fs::perms::owner_all, fs::perm_options::add);
        EXPECT_TRUE(ReadAll(SavePath("Coins")) == saved) << "the save changed";
        EXPECT_EQ(Files(), OnlyTheSave());
        EXPECT_EQ(LoadCoins(), 5);

        coins->SetAmount(11);  // the obstacle gone, the next change saves
        EXPECT_EQ(LoadCoins(), 11);
        fs::remove(SavePath("Coins"));
    }
}

TEST_F(SaveFailures, RecordErrorsReachTheCallerWithoutATemporaryFileLeft) {
    auto run = NewRun();
    auto record = std::make_shared<Record>();
    record->SetPassword(std::string(brimtest::SavePass));
    run->AddAsset("Coins", record);
    record->Save([](BinaryWriter& writer) { writer.WriteInt32(5); });
    const auto saved = ReadAll(SavePath("Coins"));

    EXPECT_THROW(record->Save([](BinaryWriter&) { throw std::runtime_error("record"); }), std::runtime_error);
    EXPECT_TRUE(ReadAll(SavePath("Coins")) == saved) << "the save changed";
    EXPECT_EQ(Files(), OnlyTheSave());

    // A whole container holding less than the record: the reader's error, not damage.
    record->Save(nullptr);
    EXPECT_EQ(fs::file_size(SavePath("Coins")), 96u);
    int value = 0;
    EXPECT_THROW(record->Load([&](BinaryReader& reader) { value = reader.ReadInt32(); }), engine::FileError);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Files(), OnlyTheSave());
}

}  // namespace
