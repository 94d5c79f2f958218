#pragma once
// For decoders that read a file by name: the input written to a scratch file of this
// process (the folder is made once and removed at exit).
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline const std::filesystem::path& ScratchDir() {
    struct Dir {
        std::filesystem::path path;
        Dir() {
            std::string name = (std::filesystem::temp_directory_path() / "plumbix-fuzz-XXXXXX").string();
            if (!mkdtemp(name.data())) std::abort();
            path = name;
        }
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Dir dir;
    return dir.path;
}

/// `name` in the scratch folder holding exactly the input's bytes.
inline std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = ScratchDir() / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return file;
}

}  // namespace fuzz
