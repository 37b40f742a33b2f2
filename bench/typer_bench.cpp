// The typer's costs: a 500-character page of the dialog font typed instantly (every letter
// created, measured and placed in one frame, as a skip or an instant caption does), and the
// end step of a typer that talks through its own face and a linked one while it waits for its
// next letter, as every dialog box does every frame.

#include <benchmark/benchmark.h>

#include <string>

#include "runtime/graphics/graphics.h"
#include "runtime/objects/instances.h"
#include "runtime/rooms/game.h"
#include "runtime/rooms/room.h"
#include "text/face.h"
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

// The headless renderer, the English pack, the typer and the face declared, one empty room.
void StartTyperWorld() {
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
  rt::ObjectType_DeclareOnce<face>();
  rt::Room_Register({1, "room_bench_typer", 640, 480, false, {}, nullptr});
  rt::Game_Launch(1);
}

void StopTyperWorld() {
  rt::Game_Shutdown();
  Lang_Uninit();
  rt::Graphics_Quit();
}

void BM_TyperInstantPage(benchmark::State& state) {
  StartTyperWorld();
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
  StopTyperWorld();
}
BENCHMARK(BM_TyperInstantPage)->Arg(500);

// One typer with its own face, linked to a second face, among a few faces of other ids. The
// first letter waits for a speed far beyond the run, so every measured step only counts down
// and keeps both faces talking.
void BM_TyperStepTalkingFaces(benchmark::State& state) {
  StartTyperWorld();
  face* linked = nullptr;
  for (int id = 0; id < 4; ++id) {
    face* f = rt::Instance_Create<face>(0, 0);
    f->face_id = id;
    if (id == 2) linked = f;
  }
  text_typer* t = Typer_Create(40, 40, 0, "{face 0}{face_link 2}{speed 2000000000}ab");
  Typer_TypeNow(t);
  if (!linked->talking || !rt::Instance_Find<face>(t->_face)) {
    state.SkipWithError("the typer does not talk through its faces");
  }
  for (auto _ : state) {
    t->OnEndStep();
    benchmark::DoNotOptimize(t->_char_frame_remain);
  }
  StopTyperWorld();
}
BENCHMARK(BM_TyperStepTalkingFaces);

}  // namespace
}  // namespace hm
