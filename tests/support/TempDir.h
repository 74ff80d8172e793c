// A fresh folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

class TempDir {
public:
    // Named after the running test; outside a test (suite set-up) after the suite.
    TempDir() {
        const auto* unit = ::testing::UnitTest::GetInstance();
        const auto* info = unit->current_test_info();
        const auto* suite = unit->current_test_suite();
        const std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name()
                                      : std::string(suite ? suite->name() : "suite");
        // The process id and the test name keep parallel runs and different tests apart;
        // remove_all first clears anything left behind under the same name.
        path_ = std::filesystem::temp_directory_path() / ("zot-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // The error_code overload keeps the destructor from throwing if removal fails.
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // dir / "x.txt" gives the full path as a string, for calls that take one.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testsupport
