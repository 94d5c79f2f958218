#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// Runs independent jobs side by side in worker processes (the host keeps one physics world
/// per process): each worker is a fork of the caller, answers one line of text per job and
/// exits. Results come back in job order whatever the number of workers.
class WorkerPool {
  public:
    using Job = std::function<std::string(size_t index)>;
    /// Called in the caller's process as each job's answer arrives.
    using Done = std::function<void(size_t index, const std::string& answer)>;

    /// `workers` <= 1 runs the jobs in this process. A job whose worker died answers "".
    static std::vector<std::string> Map(size_t count, int workers, const Job& job,
                                        const Done& done = nullptr);
    /// The cores this process may use.
    static int Cores();
};
