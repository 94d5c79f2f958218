#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace test {

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// The environment of a child run: this process's, less the variables named in `unset`,
/// with `set` ("NAME=value") on top and software GL held to the game's 3.3 core on two threads.
inline std::vector<std::string> ChildEnvironment(const std::vector<std::string>& unset,
                                                 std::vector<std::string> set = {}) {
    for (const char* gl :
         {"MESA_GL_VERSION_OVERRIDE=3.3", "MESA_GLSL_VERSION_OVERRIDE=330", "LP_NUM_THREADS=2"})
        set.emplace_back(gl);
    std::vector<std::string> names = unset;
    for (const std::string& entry : set) names.push_back(entry.substr(0, entry.find('=')));
    std::vector<std::string> env = set;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& name : names) replaced = replaced || entry.rfind(name + "=", 0) == 0;
        if (!replaced) env.push_back(entry);
    }
    return env;
}

/// A vector of strings as the null-ended array exec functions take (pointing into it).
inline std::vector<char*> CArray(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

/// Runs `program` with `args` to its end; `unset` names variables removed from its
/// environment (DISPLAY for a run without a display), `set` adds "NAME=value" ones.
inline RunResult Run(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& unset = {}, const std::vector<std::string>& set = {}) {
    TempDir logs;
    const std::string out = (logs / "out").string(), err = (logs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv{program}, env = ChildEnvironment(unset, set);
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argvp = CArray(argv), envp = CArray(env);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argvp.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadText(out);
    result.err = ReadText(err);
    return result;
}

/// Every web service of the game pointed at a closed local port: tests never reach out.
inline std::vector<std::string> OfflineArgs() {
    return {"--config", "services.timeServerHost=http://127.0.0.1:9",
            "--config", "services.locationHost=http://127.0.0.1:9",
            "--config", "services.attAnalyticsHost=127.0.0.1:9"};
}

/// Runs the built plumbix, offline, with `args`.
inline RunResult RunPlumbix(std::vector<std::string> args, const std::vector<std::string>& unset = {},
                            const std::vector<std::string>& set = {}) {
    std::vector<std::string> all = OfflineArgs();
    all.insert(all.end(), args.begin(), args.end());
    return Run(PLUMBIX_EXE, all, unset, set);
}

/// What a scenario answers when a command needs a part the build does not have yet.
constexpr const char* NOT_IN_BUILD = "is not part of this build";

}  // namespace test
