#pragma once
// A fresh directory under the system's temporary directory (mkdtemp, so parallel tests never share one),
// removed with everything in it at the end, even where a test took its permissions away. Every test that
// needs files on disk makes them in one of these, so a run leaves nothing behind.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

class TempDir {
public:
    // `label` names the directory ("dragonegg-<label>-XXXXXX"), for whoever finds one left by a crashed run.
    explicit TempDir(std::string_view label = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("dragonegg-" + std::string(label) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        GiveBackPermissions();
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }
    // Empties the directory and keeps it, as a fresh install would find it.
    void Clear() const {
        GiveBackPermissions();
        for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    }

private:
    // Tests of failing writes take the owner's rights away; removal needs them back.
    void GiveBackPermissions() const {
        namespace fs = std::filesystem;
        std::error_code ignored, walk;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        // A directory's rights come back before the walk goes into it.
        for (auto it = fs::recursive_directory_iterator(path_, walk); !walk && it != fs::recursive_directory_iterator();
             it.increment(walk)) {
            if (it->is_directory(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }

    std::string path_;
};
