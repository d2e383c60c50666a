// The console table of Google Benchmark plus the CPU times it saw, so that a benchmark
// program can print ratios between its runs after the table. CPU time, as wall time suffers
// more from other load on the machine.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace norva::bench {

class CpuTimeReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      Sample& sample = samples_[run.run_name.str()];
      if (run.run_type == Run::RT_Iteration) {
        sample.total += run.GetAdjustedCPUTime();
        ++sample.count;
      } else if (run.aggregate_name == "mean") {
        sample.mean = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The benchmark's CPU time per iteration: with repetitions the mean aggregate, otherwise
  // the mean of its runs; 0 for a benchmark that did not run or failed.
  double cpu_time(const std::string& name) const {
    const auto found = samples_.find(name);
    if (found == samples_.end()) return 0.0;
    const Sample& sample = found->second;
    if (sample.mean > 0.0) return sample.mean;
    return sample.count > 0 ? sample.total / sample.count : 0.0;
  }

  // Every benchmark that reported a time, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, sample] : samples_) {
      if (cpu_time(name) > 0.0) out.push_back(name);
    }
    return out;
  }

 private:
  struct Sample {
    double total = 0.0;
    int count = 0;
    double mean = 0.0;
  };
  std::map<std::string, Sample> samples_;
};

// Prints "ratio A / B = r" (r with `decimals` digits, then the note if any) and returns r;
// prints nothing and returns 0 when either benchmark has no time.
inline double print_ratio(const CpuTimeReporter& reporter, const std::string& a,
                          const std::string& b, int decimals = 3, const char* note = nullptr) {
  const double time_a = reporter.cpu_time(a);
  const double time_b = reporter.cpu_time(b);
  if (time_a <= 0.0 || time_b <= 0.0) return 0.0;
  const double ratio = time_a / time_b;
  std::printf("ratio %s / %s = %.*f", a.c_str(), b.c_str(), decimals, ratio);
  if (note != nullptr) std::printf("   (%s)", note);
  std::printf("\n");
  return ratio;
}

// The whole main of a benchmark program that reports ratios: runs the benchmarks chosen on the
// command line with the console table, then hands the times to `print_ratios`.
template <typename PrintRatios>
int run_and_print_ratios(int argc, char** argv, PrintRatios print_ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CpuTimeReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  print_ratios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace norva::bench
