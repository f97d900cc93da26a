// Measures what single engine pieces cost, away from any scene: `tendra-bench --benchmark_filter=NAME`.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
