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

/// Runs `program` with `args`; `unset` names variables removed from its environment
/// (DISPLAY for a run without a display).
inline RunResult Run(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& unset = {}) {
    TempDir logs;
    const std::string out = (logs / "out").string(), err = (logs / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        for (const std::string& name : unset) drop = drop || entry.rfind(name + "=", 0) == 0;
        if (!drop) env.push_back(entry);
    }
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (std::string& s : v) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argvp = pointers(argv), envp = pointers(env);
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

/// Runs the built plumbix.
inline RunResult RunPlumbix(const std::vector<std::string>& args,
                            const std::vector<std::string>& unset = {}) {
    return Run(PLUMBIX_EXE, args, unset);
}

/// What a scenario answers when a command needs a part the build does not have yet.
constexpr const char* NOT_IN_BUILD = "is not part of this build";

}  // namespace test
