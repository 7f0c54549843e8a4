// Field reads of a table row: a read that succeeds allocates nothing beyond the value
// it stores (counter "allocs_per_read", from the counting operator new).
#include "AllocationCount.h"
#include "data/TableRow.h"

#include <benchmark/benchmark.h>

using namespace quintet;

namespace {

// The row is built once before the loop, so parsing is neither timed nor counted.
void BM_TableRowFieldReads(benchmark::State& state) {
    const auto json = nlohmann::json::parse(
        R"({"ID": "17", "Damage Percent": "12.5", "Cost": "1.25aa", "Active": "TRUE", "Stat": "CRIT",
            "Items": "1,2,3", "Unquoted": 42, "Long Decimal Column Name": "1,234,567.125e-3"})");
    const TableRow row(json, 0);
    std::uint64_t allocations = 0, reads = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        benchmark::DoNotOptimize(row.Int("ID"));
        // The JSON has no such key, so this covers the missing-column path.
        benchmark::DoNotOptimize(row.Int("Absent", 3));
        benchmark::DoNotOptimize(row.Decimal("Damage Percent"));
        // At 24 characters this name outgrows the inline buffer of common std::string
        // implementations, so a temporary string key would show up as an allocation.
        benchmark::DoNotOptimize(row.Double("Long Decimal Column Name"));
        benchmark::DoNotOptimize(row.Amount("Cost"));
        benchmark::DoNotOptimize(row.Flag("Active"));
        benchmark::DoNotOptimize(row.Stat("Stat"));
        // The one value read here that is a JSON number, not a string.
        benchmark::DoNotOptimize(row.Int("Unquoted"));
        allocations += AllocationCount() - before;
        // Must match the number of reads above: 4 allocations in one pass give 4 / 8 = 0.5 per
        // read.
        reads += 8;
    }
    state.counters["allocs_per_read"] = static_cast<double>(allocations) / static_cast<double>(reads);
    state.SetItemsProcessed(static_cast<std::int64_t>(reads));
}
BENCHMARK(BM_TableRowFieldReads);

}  // namespace
