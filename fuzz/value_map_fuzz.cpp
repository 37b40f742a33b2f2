// The one-line form of a value map. Text that reads as a map writes back to a line that reads
// as the identical map (kinds and bits) and is its own canonical form; and a map built from
// the input (any strings, any doubles) survives a write and a read exactly.

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "runtime/data/value_map.h"

namespace {

bool SameNumber(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameValue(const rt::Value& a, const rt::Value& b) {
  if (a.index() != b.index()) return false;
  if (const double* d = std::get_if<double>(&a)) return SameNumber(*d, std::get<double>(b));
  return a == b;
}

bool SameKey(const rt::MapKey& a, const rt::MapKey& b) {
  if (a.index() != b.index()) return false;
  if (const double* d = std::get_if<double>(&a)) return SameNumber(*d, std::get<double>(b));
  return a == b;
}

bool SameMap(const rt::ValueMap& a, const rt::ValueMap& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (!SameKey(i->first, j->first) || !SameValue(i->second, j->second)) return false;
  }
  return true;
}

void CheckRoundTrip(const rt::ValueMap& map) {
  const std::string line = rt::Map_Serialize(map);
  fuzz::Check(line.find('\n') == std::string::npos, "the text is one line");
  std::string error;
  const std::optional<rt::ValueMap> back = rt::Map_Deserialize(line, &error);
  fuzz::Check(back.has_value(), "a written map reads back");
  fuzz::Check(SameMap(map, *back), "a written map reads back identical");
  fuzz::Check(rt::Map_Serialize(*back) == line, "the written line is canonical");
}

double Number(FuzzedDataProvider& in) {
  return std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
}

rt::Value BuildValue(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 2)) {
    case 0:
      return in.ConsumeBool();
    case 1:
      return Number(in);
    default:
      return in.ConsumeRandomLengthString(64);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (const std::optional<rt::ValueMap> parsed = rt::Map_Deserialize(text, &error)) {
    CheckRoundTrip(*parsed);
  } else {
    fuzz::Check(!error.empty(), "a refused text says why");
  }

  FuzzedDataProvider in(data, size);
  rt::ValueMap built;
  while (in.remaining_bytes() > 0 && built.size() < 64) {
    rt::MapKey key =
        in.ConsumeBool() ? rt::MapKey(Number(in)) : rt::MapKey(in.ConsumeRandomLengthString(32));
    if (const double* d = std::get_if<double>(&key); d && std::isnan(*d)) continue;
    built[std::move(key)] = BuildValue(in);
  }
  CheckRoundTrip(built);
  return 0;
}
