// Platform errors carry a kind name for log lines, and files report what failed.

#include "engine/crypto/Base64Error.h"
#include "engine/crypto/CipherError.h"
#include "engine/crypto/File.h"
#include "engine/crypto/FileError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlatformError, DescribesEachKindAsKindColonMessage) {
    EXPECT_EQ(engine::DescribeError(engine::FileError("disk full")), "FileError: disk full");
    EXPECT_EQ(engine::DescribeError(engine::crypto::CipherError("bad padding")), "CipherError: bad padding");
    EXPECT_EQ(engine::DescribeError(engine::crypto::Base64Error("length 3")), "Base64Error: length 3");
    // An exception that is not one of the platform's own has no kind name, so the general word
    // takes its place.
    EXPECT_EQ(engine::DescribeError(std::runtime_error("other")), "Error: other");
}

TEST(File, OpeningFailuresNameThePathAndReason) {
    testsupport::TempFolder dir;
    const auto missing = dir / "missing.bin";
    // The parent folder is never created, so opening for writing fails here: OpenWrite makes a
    // file but not the folders above it.
    const auto noFolder = dir / "no-such-folder" / "out.bin";
    try {
        static_cast<void>(engine::File::OpenRead(missing));
        // Reached when no exception came, which would otherwise let the test pass without checking
        // anything.
        ADD_FAILURE() << "opened a missing file";
    } catch (const engine::FileError& error) {
        EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos) << error.what();
    }
    EXPECT_THROW(static_cast<void>(engine::File::OpenWrite(noFolder)), engine::FileError);
}

TEST(File, WritesReadsAndMeasures) {
    testsupport::TempFolder dir;
    engine::File out = engine::File::OpenWrite(dir / "f.bin");
    const std::uint8_t bytes[] = {1, 2, 3, 4, 5};
    out.Write(bytes);
    // Closing first makes sure that the bytes have left any buffer before the file is opened again
    // and measured.
    out.Close();
    engine::File in = engine::File::OpenRead(dir / "f.bin");
    EXPECT_EQ(in.Size(), 5);
    std::uint8_t buffer[8] = {};
    // The buffer is larger than the file, so the read comes back short with 5. The next one
    // returns 0, which marks the end and is not an error.
    EXPECT_EQ(in.Read(buffer), 5u);
    EXPECT_EQ(in.Read(buffer), 0u);
    // The read at the end of the file must also leave the earlier bytes in the buffer alone.
    EXPECT_EQ(buffer[4], 5);
}

}  // namespace
