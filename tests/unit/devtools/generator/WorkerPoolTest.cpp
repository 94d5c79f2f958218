#include "devtools/generator/WorkerPool.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <set>

namespace devtools_test {
namespace {

// Workers take the next job when they are free: one that dies loses only the job it was on,
// and the others finish the rest.
TEST(WorkerPool, AWorkerThatDiesLosesOnlyItsOwnJob) {
    const auto answers = WorkerPool::Map(6, 2, [](size_t i) {
        if (i == 0) _exit(3);
        return "job " + std::to_string(i);
    });
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0], "");
    for (size_t i = 1; i < answers.size(); ++i) EXPECT_EQ(answers[i], "job " + std::to_string(i));
}

// Every job runs once, in some worker, and comes back in its own place.
TEST(WorkerPool, EveryJobRunsOnceInAWorker) {
    const pid_t caller = getpid();
    const auto answers = WorkerPool::Map(40, 3, [caller](size_t i) {
        return std::to_string(i) + (getpid() == caller ? " in the caller" : "");
    });
    for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], std::to_string(i));
    std::set<std::string> lines;
    size_t calls = 0;
    WorkerPool::Map(
        40, 3, [](size_t i) { return std::to_string(i); },
        [&](size_t, const std::string& answer) {
            lines.insert(answer);
            ++calls;
        });
    EXPECT_EQ(calls, 40u) << "each answer is reported once";
    EXPECT_EQ(lines.size(), 40u);
}

// "All cores" are the ones the process may run on: a generator started under taskset or in a
// container with two cores starts two workers, not one per core of the machine.
TEST(WorkerPool, CoresAreTheOnesTheProcessMayUse) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &before)) ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int cores = WorkerPool::Cores();
    sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(cores, 1);
    EXPECT_EQ(WorkerPool::Cores(), CPU_COUNT(&before));
}

}  // namespace
}  // namespace devtools_test
