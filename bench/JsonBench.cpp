// Overwriting a 30-field settings object from JSON that names every field, as a
// settings layer is applied.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Json.h"

namespace jsonbench {

// Turns one Wide into JSON text before timing starts, then times only the parsing of that text
// over a second Wide. The macro's list repeats the struct's members, so the two have to change
// together for the text to keep naming every field.
struct Wide {
  int i0 = 0, i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0;
  float f0 = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0, f9 = 0;
  std::string s0, s1, s2, s3, s4;
  bool b0 = false, b1 = false, b2 = false;
  std::vector<int> v0, v1;
};
KILN_FIELDS(Wide, i0, i1, i2, i3, i4, i5, i6, i7, i8, i9, f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, s0, s1, s2, s3, s4,
            b0, b1, b2, v0, v1)

}  // namespace jsonbench

namespace {

void OverwriteThirtyFields(benchmark::State& state) {
  jsonbench::Wide source;
  source.i3 = 42;
  source.f7 = 0.25f;
  source.s2 = "Settings/GamePlay/rl_hints_settings";
  source.b1 = true;
  source.v0 = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::string text = kiln::JsonUtility::ToJson(source);
  jsonbench::Wide target;
  for (auto _ : state) {
    // The target outlives the iterations, so after the first pass each parse overwrites fields
    // that already hold the same values.
    bool ok = kiln::JsonUtility::FromJsonOverwrite(text, target);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(target);
  }
  // Throughput counts the JSON text parsed, not the size of the struct.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(OverwriteThirtyFields)->Unit(benchmark::kMicrosecond);

}  // namespace
