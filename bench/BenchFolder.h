// Every benchmark program writes only into a folder of its own, made fresh for the run and
// removed when the program ends, so that two runs at the same time never meet in /tmp.
#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace benchsupport {

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "revstand-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the benchmark: " + pattern);
        path_ = pattern;
    }
    // Removing is best effort: a benchmark's figures are worth more than a leftover folder.
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A folder inside this one, made if it is missing.
    std::filesystem::path Sub(const std::string& name) const {
        const std::filesystem::path sub = path_ / name;
        std::filesystem::create_directories(sub);
        return sub;
    }

private:
    std::filesystem::path path_;
};

// The folder of this run of the program.
inline const BenchFolder& RunFolder() {
    static const BenchFolder folder;
    return folder;
}

}  // namespace benchsupport
