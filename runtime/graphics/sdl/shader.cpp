// The blur shaders as passes over surface pixels: read back, blur along one axis, upload.

#include "runtime/graphics/shader.h"

#include <array>
#include <string>
#include <vector>

#include "runtime/graphics/blur.h"
#include "runtime/graphics/sdl/context.h"
#include "runtime/graphics/sdl/shader_pass.h"
#include "runtime/graphics/sdl/surfaces.h"

namespace rt {
namespace {

struct ShaderDef {
  const char* name;
  bool vertical;
  double resolution_w = kFrameWidth;
  double resolution_h = kFrameHeight;
  double blur_amount = 0;
};

std::array<ShaderDef, 2>& Shaders() {
  static std::array<ShaderDef, 2> shaders = {ShaderDef{"shd_gaussian_horizontal", false},
                                             ShaderDef{"shd_gaussian_vertical", true}};
  return shaders;
}

ShaderDef* Get(int id) {
  if (id < 0 || id >= static_cast<int>(Shaders().size())) return nullptr;
  return &Shaders()[static_cast<size_t>(id)];
}

struct PassBuffers {
  std::vector<Uint32> in, out;
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  unsigned generation = 0;
};

PassBuffers& Buffers() {
  static PassBuffers buffers;
  return buffers;
}

}  // namespace

int Shader_Find(std::string_view name) {
  for (size_t i = 0; i < Shaders().size(); ++i) {
    if (name == Shaders()[i].name) return static_cast<int>(i);
  }
  return -1;
}

bool Shader_SetUniform(int shader, std::string_view name, double value) {
  ShaderDef* s = Get(shader);
  if (!s || name != "blur_amount") return false;
  s->blur_amount = value;
  return true;
}

bool Shader_SetUniform(int shader, std::string_view name, double x, double y) {
  ShaderDef* s = Get(shader);
  if (!s || name != "resolution") return false;
  s->resolution_w = x;
  s->resolution_h = y;
  return true;
}

void Shader_Set(int shader) { sdl::Ctx().shader = Get(shader) ? shader : -1; }
void Shader_Reset() { sdl::Ctx().shader = -1; }
int Shader_Current() { return sdl::Ctx().shader; }

namespace sdl {

SDL_Texture* ApplyShader(SDL_Texture* source, int w, int h) {
  const ShaderDef* s = Get(Ctx().shader);
  if (!s) return source;
  PassBuffers& b = Buffers();
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  b.in.resize(n);
  b.out.resize(n);
  if (!ReadTexture(source, w, h, b.in.data())) return nullptr;
  // The amount is in units of the given resolution, as a shader's texel offsets would be.
  const double axis_res = s->vertical ? s->resolution_h : s->resolution_w;
  const double texels = axis_res > 0 ? (s->vertical ? h : w) / axis_res : 1.0;
  Blur_Pass(b.in.data(), b.out.data(), w, h, s->vertical, s->blur_amount * texels);
  if (!b.texture || b.w != w || b.h != h || b.generation != g_render_generation) {
    FreeShaderTextures();
    b.texture = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!b.texture) return nullptr;
    SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeNearest);
    b.w = w;
    b.h = h;
    b.generation = g_render_generation;
  }
  SDL_UpdateTexture(b.texture, nullptr, b.out.data(), w * 4);
  return b.texture;
}

void FreeShaderTextures() {
  PassBuffers& b = Buffers();
  if (b.texture && b.generation == g_render_generation && Ready()) SDL_DestroyTexture(b.texture);
  b.texture = nullptr;
}

}  // namespace sdl
}  // namespace rt
