#pragma once
// A throw-away assets folder: a copy of the test fixtures plus the files a test
// writes. It is named "assets" so error lines read as they do in the game.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace datatest {

inline std::filesystem::path FixtureAssets() { return std::filesystem::path(BRIMFUL_TEST_DATA_DIR) / "engine" / "data" / "fixtures" / "assets"; }

class TempAssets {
public:
    TempAssets() { std::filesystem::copy(FixtureAssets(), Folder(), std::filesystem::copy_options::recursive); }

    [[nodiscard]] std::filesystem::path Folder() const { return root_ / "assets"; }
    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path path = Folder() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    void Write(const std::map<std::string, std::string>& files) const {
        for (const auto& [relative, text] : files) Write(relative, text);
    }

private:
    testsupport::TempFolder root_{"brimful-data"};
};

}  // namespace datatest
