/*
 * Scans the headers and sources below a root line by line for include directives and tests each
 * path against the layering rules. Violations of a single include are recorded at once with file
 * and line, while includes between game folders are gathered into a graph. When all files are
 * read, a depth-first walk over that graph adds the cycles, so they come last in the result. Paths
 * are judged by their text alone, except that a folder counts as a graph node only if it exists
 * under the root.
 */
#include "LayeringCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layering {
namespace {

namespace fs = std::filesystem;

// The libraries only the engine may see, as their headers begin.
constexpr const char* ENGINE_ONLY[] = {"SDL",
                                       "epoxy/",
                                       "GL/",
                                       "EGL/",
                                       "GLES",
                                       "bullet/",
                                       "btBullet",
                                       "BulletCollision/",
                                       "BulletDynamics/",
                                       "LinearMath/",
                                       "sqlite3",
                                       "openssl/",
                                       "httplib"};

struct Include {
    int line;
    std::string path;
    bool quoted;
};

std::vector<Include> IncludesOf(const fs::path& file) {
    // Spaces are allowed around the hash, and the first group keeps the opening delimiter so
    // quoted and angled includes can be told apart. Lines are matched one at a time, so an include
    // under an #if counts whichever way the condition goes.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        std::smatch m;
        if (std::regex_search(text, m, kInclude)) out.push_back({n, m[2].str(), m[1].str() == "\""});
    }
    return out;
}

std::string FirstSegment(const std::string& path) {
    // Without a slash, find gives npos and the whole string comes back: "ui/hud/X.h" gives "ui",
    // but "main.cpp" gives "main.cpp".
    return path.substr(0, path.find('/'));
}

/// "engine/physics/internal/X.h" -> "engine/physics"; empty when the path is not internal.
std::string InternalOwner(const std::string& path) {
    static const std::regex kInternal(R"(^(engine/[^/]+)/internal/)");
    std::smatch m;
    return std::regex_search(path, m, kInternal) ? m[1].str() : std::string();
}

bool EngineOnly(const std::string& path) {
    // rfind with position 0 can match only at the start, so this is a prefix test: "SDL" covers
    // "SDL2/SDL.h", while "game/SDL.h" does not match.
    return std::any_of(std::begin(ENGINE_ONLY), std::end(ENGINE_ONLY),
                       [&](const char* prefix) { return path.rfind(prefix, 0) == 0; });
}

using Graph = std::map<std::string, std::set<std::string>>;

// Depth-first walk; a folder met again while still on the path closes a cycle.
void FindCycles(const Graph& graph, const std::string& at, std::vector<std::string>& path,
                std::set<std::string>& done, std::set<std::string>& seen, std::vector<Violation>& out) {
    path.push_back(at);
    auto it = graph.find(at);
    if (it != graph.end()) {
        for (const std::string& next : it->second) {
            // `path` is the chain from the start folder to `at`, so meeting one of its members
            // again closes a loop. With the chain game, ui, gameplay and an include of ui, the
            // report reads "ui -> gameplay -> ui", without the lead-in from game.
            auto onPath = std::find(path.begin(), path.end(), next);
            if (onPath != path.end()) {
                std::string cycle;
                for (auto p = onPath; p != path.end(); ++p) cycle += *p + " -> ";
                if (seen.insert(cycle).second)
                    out.push_back({"", 0, cycle + next, "game folders include each other"});
            } else if (!done.count(next)) {
                FindCycles(graph, next, path, done, seen, out);
            }
        }
    }
    // The folder leaves the chain and counts as done only after all its includes are walked. Left
    // on the chain, it would make a second route to the same folder look like a cycle.
    path.pop_back();
    done.insert(at);
}

}  // namespace

std::vector<Violation> CheckLayering(const fs::path& srcRoot) {
    std::vector<Violation> out;
    Graph folders;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the report the same on every run
    // and machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // The generic form uses forward slashes on every platform, as the include paths do, so the
        // two can be compared as text.
        const std::string rel = fs::relative(file, srcRoot).generic_string();
        const std::string folder = FirstSegment(rel);
        const bool engine = folder == "engine";
        for (const Include& inc : IncludesOf(file)) {
            const std::string owner = InternalOwner(inc.path);
            // The added slash keeps "engine/physics" from also accepting files of a module such as
            // "engine/physics2".
            if (!owner.empty() && rel.rfind(owner + "/", 0) != 0)
                out.push_back(
                    {rel, inc.line, inc.path, "an engine module's internal header outside the module"});
            // A quoted name without a slash is taken as a neighbour in the same directory and
            // passes.
            if (engine && inc.quoted && FirstSegment(inc.path) != "engine" &&
                inc.path.find('/') != std::string::npos)
                out.push_back({rel, inc.line, inc.path, "engine code includes game code"});
            if (!engine && EngineOnly(inc.path))
                out.push_back(
                    {rel, inc.line, inc.path, "a game folder includes a library only the engine sees"});
            const std::string target = FirstSegment(inc.path);
            // A folder's own headers would make a cycle of one, and the engine is open to every
            // game folder, so neither becomes an edge. The directory test drops quoted third-party
            // paths.
            if (!engine && inc.quoted && target != folder && target != "engine" &&
                fs::is_directory(srcRoot / target))
                folders[folder].insert(target);
        }
    }
    std::set<std::string> done, seen;
    // Folders may form separate groups, so the walk starts again from each one that no earlier
    // walk has finished.
    for (const auto& [folder, _] : folders) {
        std::vector<std::string> path;
        if (!done.count(folder)) FindCycles(folders, folder, path, done, seen, out);
    }
    return out;
}

std::string Describe(const std::vector<Violation>& violations) {
    std::ostringstream s;
    for (const Violation& v : violations) {
        // Cycles carry no file, so their line begins with the chain of folders. An empty list
        // gives an empty string.
        if (!v.file.empty()) s << v.file << ':' << v.line << ": ";
        s << v.include << ": " << v.rule << '\n';
    }
    return s.str();
}

}  // namespace layering
