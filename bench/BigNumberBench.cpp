// BigNumber beside the same loop on plain doubles, run in pairs so each cost ratio can
// be read off one run as the counter "ratio" (median over the rounds of each side).
//
// Kept fair on purpose: 16K pre-generated amounts (too many for the branch predictor to
// learn), mantissas log-uniform in [1, 1000), exponent gaps of 0 to 4 steps spread
// evenly and shuffled; the double side holds the same values; every result is consumed
// in a register (no store per element on either side); both loops are aligned alike.
#include <algorithm>
#include <array>
#include <chrono>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "core/BigNumber.h"

using namespace quintet;

namespace {

constexpr std::size_t kCount = 16384;
constexpr int kBase = 6;    // exponent of the larger operand; the doubles stay in range
constexpr int kMaxGap = 4;

// Makes the compiler produce the value in a register, without storing it.
#if defined(__x86_64__)
inline void Use(double d) { asm volatile("" : : "x"(d)); }
inline void Use(int i) { asm volatile("" : : "r"(i)); }
inline void Use(bool b) { asm volatile("" : : "r"(b)); }
#else
inline void Use(double d) { benchmark::DoNotOptimize(d); }
inline void Use(int i) { benchmark::DoNotOptimize(i); }
inline void Use(bool b) { benchmark::DoNotOptimize(b); }
#endif
inline void Use(const BigNumber& n) {
    Use(n.v);
    Use(n.m);
}

double Full(const BigNumber& n) {
    double f = n.v;
    for (int i = 0; i < n.m; ++i) f *= 1000.0;
    return f;
}

struct Pairs {
    std::vector<BigNumber> a, b;
    std::vector<double> da, db;
};

std::vector<int> Gaps(std::mt19937_64& rng) {
    std::vector<int> gaps(kCount);
    for (std::size_t i = 0; i < kCount; ++i) gaps[i] = static_cast<int>(i % (kMaxGap + 1));
    std::shuffle(gaps.begin(), gaps.end(), rng);
    return gaps;
}

double Mantissa(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0.0, 3.0);
    return std::min(std::pow(10.0, unit(rng)), 999.0);
}

// Operand pairs: one at kBase, the other 0 to 4 steps below, on either side at random.
const Pairs& MakePairs() {
    static const Pairs pairs = [] {
        std::mt19937_64 rng(20261227);
        const auto gaps = Gaps(rng);
        Pairs p;
        for (std::size_t i = 0; i < kCount; ++i) {
            BigNumber high(Mantissa(rng), kBase);
            BigNumber low(Mantissa(rng), kBase - gaps[i]);
            if (rng() & 1) std::swap(high, low);
            p.a.push_back(high);
            p.b.push_back(low);
            p.da.push_back(Full(high));
            p.db.push_back(Full(low));
        }
        return p;
    }();
    return pairs;
}

// Amounts for running totals: each 0 to 4 steps below the total it is added to. A total
// grows by about a fifteenth of a decimal digit an add, so it starts over every kRun amounts,
// which keeps the double side finite (it would pass 1e308 some 4,000 amounts into one total)
// and the two sides doing the same work.
constexpr std::size_t kRun = 1024;

struct Series {
    std::vector<BigNumber> amounts;
    std::vector<double> doubles;
};

const BigNumber kTotalStart(1, kBase);

const Series& MakeSeries() {
    static const Series series = [] {
        std::mt19937_64 rng(4242);
        const auto gaps = Gaps(rng);
        Series s;
        BigNumber total = kTotalStart;
        for (std::size_t i = 0; i < kCount; ++i) {
            if (i % kRun == 0) total = kTotalStart;
            const BigNumber amount(Mantissa(rng), std::max(0, total.m - gaps[i]));
            total = total + amount;
            s.amounts.push_back(amount);
            s.doubles.push_back(Full(amount));
        }
        return s;
    }();
    return series;
}

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs both sides each iteration, the one going first taking turns (a pass run right after
// the other side's runs on caches and predictors that side left), and reports the ratio of
// their medians with the absolute time per element of each.
template <class Big, class Plain>
void RunPair(benchmark::State& state, Big big, Plain plain) {
    std::vector<double> bigNs, plainNs;
    const auto timed = [](auto& pass) {
        const auto start = Clock::now();
        pass();
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kCount;
    };
    bool bigFirst = true;
    for (auto _ : state) {
        if (bigFirst) {
            bigNs.push_back(timed(big));
            plainNs.push_back(timed(plain));
        } else {
            plainNs.push_back(timed(plain));
            bigNs.push_back(timed(big));
        }
        bigFirst = !bigFirst;
    }
    const double b = Median(bigNs), p = Median(plainNs);
    state.counters["big_ns"] = b;
    state.counters["double_ns"] = p;
    state.counters["ratio"] = b / p;
}

// The hot loops live in functions of their own, aligned the same way, so neither side
// gains or loses by where its loop happens to fall.
#define HOT __attribute__((noinline, aligned(64), optimize("align-loops=64")))

HOT void AddBig(const Pairs& p) {
    const BigNumber* a = p.a.data();
    const BigNumber* b = p.b.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] + b[i]);
}
HOT void AddPlain(const Pairs& p) {
    const double* a = p.da.data();
    const double* b = p.db.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] + b[i]);
}
HOT void MultiplyBig(const Pairs& p) {
    const BigNumber* a = p.a.data();
    const BigNumber* b = p.b.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] * b[i]);
}
HOT void MultiplyPlain(const Pairs& p) {
    const double* a = p.da.data();
    const double* b = p.db.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] * b[i]);
}
HOT void CompareBig(const Pairs& p) {
    const BigNumber* a = p.a.data();
    const BigNumber* b = p.b.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] < b[i]);
}
HOT void ComparePlain(const Pairs& p) {
    const double* a = p.da.data();
    const double* b = p.db.data();
    for (std::size_t i = 0; i < kCount; ++i) Use(a[i] < b[i]);
}
HOT void TotalBig(const Series& s) {
    const BigNumber* a = s.amounts.data();
    for (std::size_t run = 0; run < kCount; run += kRun) {
        BigNumber total = kTotalStart;
        for (std::size_t i = run; i < run + kRun; ++i) total = total + a[i];
        Use(total);
    }
}
HOT void TotalPlain(const Series& s) {
    const double* a = s.doubles.data();
    for (std::size_t run = 0; run < kCount; run += kRun) {
        double total = Full(kTotalStart);
        for (std::size_t i = run; i < run + kRun; ++i) total = total + a[i];
        Use(total);
    }
}

void BM_BigNumberAddOverDouble(benchmark::State& state) {
    const Pairs& p = MakePairs();
    RunPair(state, [&] { AddBig(p); }, [&] { AddPlain(p); });
}
BENCHMARK(BM_BigNumberAddOverDouble);

void BM_BigNumberMultiplyOverDouble(benchmark::State& state) {
    const Pairs& p = MakePairs();
    RunPair(state, [&] { MultiplyBig(p); }, [&] { MultiplyPlain(p); });
}
BENCHMARK(BM_BigNumberMultiplyOverDouble);

void BM_BigNumberCompareOverDouble(benchmark::State& state) {
    const Pairs& p = MakePairs();
    RunPair(state, [&] { CompareBig(p); }, [&] { ComparePlain(p); });
}
BENCHMARK(BM_BigNumberCompareOverDouble);

void BM_BigNumberRunningTotalOverDouble(benchmark::State& state) {
    const Series& s = MakeSeries();
    RunPair(state, [&] { TotalBig(s); }, [&] { TotalPlain(s); });
    // The largest total the double side reaches, as a power of ten (finite: it measures the same adds).
    double largest = 0.0;
    for (std::size_t run = 0; run < kCount; run += kRun) {
        double total = Full(kTotalStart);
        for (std::size_t i = run; i < run + kRun; ++i) total += s.doubles[i];
        largest = std::max(largest, total);
    }
    state.counters["double_total_log10"] = std::log10(largest);
}
BENCHMARK(BM_BigNumberRunningTotalOverDouble);

// Display texts: amounts of the pairs above (whole numbers on the side), against the
// shortest to_chars of the same mantissa.
struct Texts {
    std::vector<BigNumber> amounts;
    std::vector<double> mantissas;
};

const Texts& MakeTexts(bool whole) {
    static const auto build = [](bool wholeNumbers) {
        std::mt19937_64 rng(wholeNumbers ? 77 : 78);
        Texts t;
        for (std::size_t i = 0; i < kCount; ++i) {
            double v = Mantissa(rng);
            if (wholeNumbers) v = std::floor(v);
            t.amounts.emplace_back(v, 1 + static_cast<int>(rng() % 12));
            t.mantissas.push_back(v);
        }
        return t;
    };
    static const Texts fractions = build(false);
    static const Texts wholes = build(true);
    return whole ? wholes : fractions;
}

HOT void ToString3Big(const Texts& t) {
    for (const BigNumber& n : t.amounts) {
        std::string text = n.ToString3();
        Use(static_cast<int>(text.size()));
        Use(static_cast<int>(text[0]));
    }
}
HOT void ToStringLengthBig(const Texts& t) {
    for (const BigNumber& n : t.amounts) {
        std::string text = n.ToString(1000);
        Use(static_cast<int>(text.size()));
        Use(static_cast<int>(text[0]));
    }
}
HOT void ToCharsPlain(const Texts& t) {
    for (double v : t.mantissas) {
        char buf[32];
        const auto result = std::to_chars(buf, buf + sizeof buf, v);
        Use(static_cast<int>(result.ptr - buf));
        Use(static_cast<int>(buf[0]));
    }
}

// Heap allocations per text over one pass (the texts all fit the small-string buffer).
template <class Pass>
void CountAllocations(benchmark::State& state, Pass pass) {
    const std::uint64_t before = AllocationCount();
    pass();
    state.counters["allocs_per_text"] = static_cast<double>(AllocationCount() - before) / kCount;
}

void BM_BigNumberToString3OverToChars(benchmark::State& state) {
    const Texts& t = MakeTexts(state.range(0) != 0);
    RunPair(state, [&] { ToString3Big(t); }, [&] { ToCharsPlain(t); });
    CountAllocations(state, [&] { ToString3Big(t); });
}
BENCHMARK(BM_BigNumberToString3OverToChars)->ArgName("whole")->Arg(0)->Arg(1);

void BM_BigNumberToStringLengthOverToChars(benchmark::State& state) {
    const Texts& t = MakeTexts(state.range(0) != 0);
    RunPair(state, [&] { ToStringLengthBig(t); }, [&] { ToCharsPlain(t); });
    CountAllocations(state, [&] { ToStringLengthBig(t); });
}
BENCHMARK(BM_BigNumberToStringLengthOverToChars)->ArgName("whole")->Arg(0)->Arg(1);

}  // namespace
