#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace layering {

/// One include that breaks the layering, or one cycle between game folders.
struct Violation {
    std::string file;  ///< relative to the source root; empty for a cycle
    int line = 0;
    std::string include;
    std::string rule;  ///< what it breaks, in words
};

/// Reads every source file below `srcRoot` (the folder holding engine/ and the game's
/// folders) and returns what breaks the layering:
///  - engine code includes only engine headers;
///  - the game's folders include no SDL, GL, Bullet, SQLite, OpenSSL or HTTP-library header;
///  - nothing outside an engine module includes its `internal/` headers;
///  - the game's folders do not include each other in a cycle.
std::vector<Violation> CheckLayering(const std::filesystem::path& srcRoot);

/// "file:line: include: rule", one violation per line.
std::string Describe(const std::vector<Violation>& violations);

}  // namespace layering
