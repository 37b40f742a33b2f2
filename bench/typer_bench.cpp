// A 500-character page of the dialog font typed instantly: every letter created, measured and
// placed in one frame, as a skip or an instant caption does.

#include <benchmark/benchmark.h>

#include <string>

#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "text/lang.h"
#include "text/text_typer.h"

namespace hm {
namespace {

// Lines of 40 characters, each line starting with a colour change.
std::string Page(size_t characters) {
  const std::string sentence = "* The bones rattle softly in the cold. ";
  std::string page = "{instant true}{scale 2}{shadow true}";
  for (size_t i = 0; i < characters; ++i) {
    if (i % 40 == 0) page += i % 80 == 0 ? "{color `white`}" : "{color `yellow`}";
    page += sentence[i % sentence.size()];
    if (i % 40 == 39) page += '&';
  }
  return page;
}

void BM_TyperInstantPage(benchmark::State& state) {
  rt::GraphicsConfig config;
  config.headless = true;
  rt::Graphics_Init(config);
  rt::ObjectType_ClearAll();
  rt::Room_ClearAll();
  Lang_Init();
  Lang_LoadList();
  Lang_LoadString(0);
  Lang_LoadSprite(0);
  Lang_LoadFont(0);
  Typer_Register();
  rt::Room_Register({1, "room_bench_typer", 640, 480, false, {}, nullptr});
  rt::Game_Launch(1);
  const std::string page = Page(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    text_typer* t = Typer_Create(40, 40, 0, page);
    Typer_TypeNow(t);
    benchmark::DoNotOptimize(t->_list_inst.size());
    state.PauseTiming();
    rt::Instance_Destroy(t);
    rt::InstanceStore::Get().Compact();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  rt::Game_Shutdown();
  Lang_Uninit();
  rt::Graphics_Quit();
}
BENCHMARK(BM_TyperInstantPage)->Arg(500);

}  // namespace
}  // namespace hm
