// hm_save_loop PATH WRITER [COUNT]: saves versions of WRITER's file at PATH through the atomic
// write, one after another, COUNT times (forever without it), going on from the version the
// file holds. After each save it prints the version it saved, so a test that kills it knows
// what the file must hold.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/base/debug.h"
#include "runtime/data/text_file.h"
#include "tests/runtime/data/save_versions.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: hm_save_loop PATH WRITER [COUNT]\n");
    return 2;
  }
  const std::string path = argv[1], writer = argv[2];
  const long count = argc > 3 ? std::atol(argv[3]) : 0;
  const std::optional<std::string> old = rt::File_ReadText(path);
  long n = old ? hm_test::SaveVersionOf(writer, *old).value_or(0) : 0;
  for (long saved = 0; count == 0 || saved < count; ++saved) {
    ++n;
    if (!rt::File_WriteText(path, hm_test::SaveVersion(writer, n))) {
      std::fprintf(stderr, "save %ld failed\n", n);
      return 1;
    }
    std::printf("%ld\n", n);
    std::fflush(stdout);
  }
  return 0;
}
