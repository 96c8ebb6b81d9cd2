/*
 * Reads and writes test files as raw bytes, so that line ends and code page bytes reach the code
 * under test unaltered.
 */
#pragma once
// Files for the text tests: fixtures by name, and a fresh folder per test that is removed after it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <unistd.h>

namespace text::testing {

inline std::filesystem::path FixturePath(std::string_view name) {
    return std::filesystem::path(SORVANE_FIXTURES) / "text" / name;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X's in this buffer, so path_ is set from it only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-text-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy's destructor would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace text::testing
