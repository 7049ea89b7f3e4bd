/*
 * Runs the save tool's two modes on small files in a temporary folder and checks the exit status,
 * the error text and what is left on disk. A save is usually encrypted first and then decrypted
 * from the file just written, so the tests rely on no stored container. Each test makes its own
 * folder and error stream. The later tests turn to where the output goes: over the input, through
 * a symbolic link, or onto something that is not a regular file. The last one covers how the
 * passphrase is chosen.
 */
#include "app/SaveTool.h"

#include "tests/support/TempFolder.h"
#include "game/save/BuildPassphrase.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace {

using app::SaveToolMode;
using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

const std::string kPassphrase = "test-passphrase-of-the-command-line-tool-0123";

TEST(SaveToolTest, EncryptThenDecryptGivesTheFileBack) {
    TempFolder dir;
    const std::string text = "level 7\nrank 42\n";
    WriteText(dir / "plain.txt", text);
    std::ostringstream err;
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", dir / "save.bin", kPassphrase, err), 0);
    // Without this check, a tool that merely copied its input in both modes would pass the round
    // trip.
    EXPECT_NE(ReadText(dir / "save.bin"), text);
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Decrypt, dir / "save.bin", dir / "back.txt", kPassphrase, err), 0);
    EXPECT_EQ(ReadText(dir / "back.txt"), text);
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "back.txt.brimful-part"));
}

TEST(SaveToolTest, RejectedContainerSaysWhyAndLeavesNoOutput) {
    TempFolder dir;
    WriteText(dir / "plain.txt", "secret progress");
    std::ostringstream err;
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", dir / "save.bin", kPassphrase, err), 0);

    EXPECT_EQ(app::RunSaveTool(SaveToolMode::Decrypt, dir / "save.bin", dir / "out.txt", "another-passphrase", err), 1);
    // The whole text is compared, so the message must name the input path, not the output, and the
    // successful encryption before it must have written nothing to the same stream.
    EXPECT_EQ(err.str(), "brimful: " + (dir / "save.bin").string() + ": CryptoHelpException: File destroyed\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
    // The two entries are plain.txt and save.bin. Counting them catches a leftover under any name,
    // not just out.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 2);  // nothing left over
}

TEST(SaveToolTest, FailedDecryptionKeepsAnOlderOutputAsItWas) {
    TempFolder dir;
    // These 64 bytes were not produced by Encrypt, so decryption has to fail while out.txt already
    // holds something worth keeping.
    WriteText(dir / "damaged.bin", std::string(64, 'x'));
    WriteText(dir / "out.txt", "what the player had");
    std::ostringstream err;
    EXPECT_EQ(app::RunSaveTool(SaveToolMode::Decrypt, dir / "damaged.bin", dir / "out.txt", kPassphrase, err), 1);
    EXPECT_EQ(ReadText(dir / "out.txt"), "what the player had");
    EXPECT_EQ(testsupport::CountLines(err.str()), 1);
}

TEST(SaveToolTest, MissingInputIsAFileError) {
    TempFolder dir;
    std::ostringstream err;
    EXPECT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "absent.txt", dir / "out.bin", kPassphrase, err), 1);
    EXPECT_NE(err.str().find("FileError"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bin"));
}

TEST(SaveToolTest, FileCanBeWrittenOverItself) {
    TempFolder dir;
    WriteText(dir / "save", "in place");
    std::ostringstream err;
    // Input and output are the same path, so the tool must have read everything it needs before
    // the old content goes.
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "save", dir / "save", kPassphrase, err), 0);
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Decrypt, dir / "save", dir / "save", kPassphrase, err), 0);
    EXPECT_EQ(ReadText(dir / "save"), "in place");
}

TEST(SaveToolTest, AnOutputLinkIsWrittenThroughToItsTarget) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "saves");
    WriteText(dir / "plain.txt", "level 9");
    WriteText(dir / "saves" / "slot.bin", "the old save");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so the check at
    // the end can tell kept permissions from default ones.
    std::filesystem::permissions(dir / "saves" / "slot.bin", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
    // A relative link target is resolved from the folder holding the link, not from the working
    // directory, so this one means saves/slot.bin inside the temporary folder.
    std::filesystem::create_symlink("saves/slot.bin", dir / "slot.link");
    std::filesystem::create_symlink(dir / "saves" / "new.bin", dir / "new.link");  // its target does not exist yet
    std::ostringstream err;
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", dir / "slot.link", kPassphrase, err), 0) << err.str();
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", dir / "new.link", kPassphrase, err), 0) << err.str();

    for (const char* link : {"slot.link", "new.link"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link << " is still a link";
        ASSERT_EQ(app::RunSaveTool(SaveToolMode::Decrypt, dir / link, dir / "back.txt", kPassphrase, err), 0) << err.str();
        EXPECT_EQ(ReadText(dir / "back.txt"), "level 9") << link;
    }
    // The mask keeps only the read, write and execute bits of owner, group and others.
    EXPECT_EQ(std::filesystem::status(dir / "saves" / "slot.bin").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
    // The two entries are slot.bin and new.bin, the second created through the link that pointed
    // at nothing.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "saves"), {}), 2) << "no temporary file left";
    EXPECT_EQ(err.str(), "");
}

TEST(SaveToolTest, AnOutputThatIsNotARegularFileIsRefusedInOneLine) {
    TempFolder dir;
    WriteText(dir / "plain.txt", "level 9");
    std::filesystem::create_directories(dir / "folder");
    // Opening a FIFO for writing normally blocks until a reader appears, so a tool that opened it
    // before looking at its type would hang here.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Each link names the other, so following them never reaches a file.
    std::filesystem::create_symlink("loop.b", dir / "loop.a");
    std::filesystem::create_symlink("loop.a", dir / "loop.b");
    std::filesystem::create_symlink("folder", dir / "folder.link");
    // Each case pairs an output path with the words expected for it. The link to a folder is
    // described by what it leads to, while the message still prints the path as it was given.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir / "folder", "a folder"}, {dir / "pipe", "a FIFO"}, {dir / "loop.a", "a loop of symbolic links"},
        {dir / "folder.link", "a folder"}, {"/dev/null", "a device"}};
    for (const auto& [out, kind] : cases) {
        std::ostringstream err;
        EXPECT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", out, kPassphrase, err), 1) << out;
        EXPECT_EQ(err.str(), "brimful: " + out.string() + ": is " + kind + ", not a regular file, so it is not replaced\n");
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    // The six are plain.txt, folder, pipe, loop.a, loop.b and folder.link. The iterator does not
    // descend into folders and counts each link as one entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 6) << "nothing else was made";
}

TEST(SaveToolTest, PassphraseComesFromTheEnvironmentWhenSet) {
    auto env = [](std::optional<std::string> value) {
        return [value](const char*) { return value; };
    };
    EXPECT_EQ(app::SavePassphrase(env("from-the-environment")), "from-the-environment");
    EXPECT_EQ(app::SavePassphrase(env(std::nullopt)), VornGames::SaveSystem::BuildPassphrase());
    EXPECT_EQ(app::SavePassphrase(env("")), VornGames::SaveSystem::BuildPassphrase());
}

}  // namespace
