#pragma once
// The main of every benchmark program: the benchmarks run in one engine context (a
// benchmark that needs a clean world makes a context of its own).
#include <benchmark/benchmark.h>

#include "engine/context/Context.h"

#define PLUMBIX_BENCHMARK_MAIN()                                            \
    int main(int argc, char** argv) {                                       \
        engine::Context context;                                            \
        engine::ContextScope scope(context);                                \
        ::benchmark::Initialize(&argc, argv);                               \
        if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        ::benchmark::RunSpecifiedBenchmarks();                              \
        ::benchmark::Shutdown();                                            \
        return 0;                                                           \
    }
