// BigNumber beside the same loop on plain doubles, so the cost ratio of the
// amount type can be read off one run.
#include <charconv>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/BigNumber.h"

using namespace quintet;

namespace {

constexpr int kCount = 1024;

// Amounts as the battle sees them: mostly equal or neighbouring exponents.
std::vector<BigNumber> Amounts() {
    std::vector<BigNumber> amounts;
    amounts.reserve(kCount);
    for (int i = 0; i < kCount; ++i) amounts.emplace_back(1.0 + (i * 37 % 997), 2 + (i % 3 == 0));
    return amounts;
}

std::vector<double> Doubles() {
    std::vector<double> values;
    values.reserve(kCount);
    for (int i = 0; i < kCount; ++i) values.push_back(1.0 + (i * 37 % 997));
    return values;
}

void BM_BigNumberAdd(benchmark::State& state) {
    const auto amounts = Amounts();
    const BigNumber bonus(250, 2);
    for (auto _ : state) {
        for (const BigNumber& a : amounts) {
            BigNumber sum = a + bonus;
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigNumberAdd);

void BM_DoubleAdd(benchmark::State& state) {
    const auto values = Doubles();
    const double bonus = 250;
    for (auto _ : state) {
        for (double a : values) {
            double sum = a + bonus;
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleAdd);

// A running total (gold collected): each add waits for the one before.
void BM_BigNumberAccumulate(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state) {
        BigNumber sum(1, 2);
        for (const BigNumber& a : amounts) sum = sum + a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigNumberAccumulate);

void BM_DoubleAccumulate(benchmark::State& state) {
    const auto values = Doubles();
    for (auto _ : state) {
        double sum = 1;
        for (double a : values) sum = sum + a;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleAccumulate);

void BM_BigNumberMultiply(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state) {
        for (const BigNumber& a : amounts) {
            BigNumber product = a * BigNumber(1.5);
            benchmark::DoNotOptimize(product);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigNumberMultiply);

void BM_DoubleMultiply(benchmark::State& state) {
    const auto values = Doubles();
    for (auto _ : state) {
        for (double a : values) {
            double product = a * 1.5;
            benchmark::DoNotOptimize(product);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleMultiply);

void BM_BigNumberCompare(benchmark::State& state) {
    const auto amounts = Amounts();
    const BigNumber price(500, 2);
    for (auto _ : state) {
        int affordable = 0;
        for (const BigNumber& a : amounts) affordable += a >= price;
        benchmark::DoNotOptimize(affordable);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigNumberCompare);

void BM_DoubleCompare(benchmark::State& state) {
    const auto values = Doubles();
    const double price = 500;
    for (auto _ : state) {
        int affordable = 0;
        for (double a : values) affordable += a >= price;
        benchmark::DoNotOptimize(affordable);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleCompare);

void BM_BigNumberToString3(benchmark::State& state) {
    const auto amounts = Amounts();
    for (auto _ : state) {
        for (const BigNumber& a : amounts) {
            auto text = a.ToString3();
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_BigNumberToString3);

void BM_DoubleToChars(benchmark::State& state) {
    const auto values = Doubles();
    for (auto _ : state) {
        for (double a : values) {
            char buf[32];
            auto result = std::to_chars(buf, buf + sizeof buf, a * 1.001, std::chars_format::general, 15);
            benchmark::DoNotOptimize(result);
            benchmark::DoNotOptimize(buf);
        }
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DoubleToChars);

}  // namespace
