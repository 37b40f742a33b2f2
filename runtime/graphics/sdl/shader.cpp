// The blur shaders as passes over surface pixels: blurred along one axis into a picture of
// their own (on the accelerated renderer, read back first and uploaded after).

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

// One row of the shader table, whose index serves as the shader's id. The uniforms stay as last
// set from one use to the next; a blur amount of 0 holds until one is given.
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
  // Null stands for "no shader" to the callers, so -1 and ids past the table need no check of
  // their own.
  if (id < 0 || id >= static_cast<int>(Shaders().size())) return nullptr;
  return &Shaders()[static_cast<size_t>(id)];
}

// Working memory kept between passes, so that repeated passes at one size allocate nothing new.
// `w` and `h` describe whichever output exists, texture or image, and `in` also serves SourceBlock
// on the software renderer.
struct PassBuffers {
  std::vector<Uint32> in, out;
  SDL_Texture* texture = nullptr;  // accelerated: `out`, uploaded
  SDL_Surface* image = nullptr;    // software: the output itself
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

// Two numbers set the resolution and one number the blur amount; a name given to the wrong
// overload returns false and changes nothing.
bool Shader_SetUniform(int shader, std::string_view name, double x, double y) {
  ShaderDef* s = Get(shader);
  if (!s || name != "resolution") return false;
  s->resolution_w = x;
  s->resolution_h = y;
  return true;
}

// An id outside the table is stored as -1, the same as a reset.
void Shader_Set(int shader) { sdl::Ctx().shader = Get(shader) ? shader : -1; }
void Shader_Reset() { sdl::Ctx().shader = -1; }
int Shader_Current() { return sdl::Ctx().shader; }

namespace sdl {

namespace {

// The amount is in units of the given resolution, as a shader's texel offsets would be.
double PixelsOfBlur(const ShaderDef& s, int w, int h) {
  const double axis_res = s.vertical ? s.resolution_h : s.resolution_w;
  // With a resolution 320 wide, a surface 640 wide and an amount of 2, the scale is 640 / 320 = 2
  // and the blur 4 pixels. A resolution of zero or less gives scale 1, which avoids the division.
  const double texels = axis_res > 0 ? (s.vertical ? h : w) / axis_res : 1.0;
  return s.blur_amount * texels;
}

Picture AcceleratedPass(const ShaderDef& s, Canvas* source) {
  PassBuffers& b = Buffers();
  const int w = source->w, h = source->h;
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
  b.in.resize(n);
  b.out.resize(n);
  if (!Canvas_ReadAll(source, b.in.data())) return {};
  Blur_Pass(b.in.data(), b.out.data(), w, h, s.vertical, PixelsOfBlur(s, w, h));
  // A texture belongs to the renderer that made it, so a new generation needs a new one even at
  // the same size. The old one is released first, while `generation` still tells whether it may be
  // destroyed.
  if (!b.texture || b.w != w || b.h != h || b.generation != g_render_generation) {
    FreeShaderTextures();
    b.texture = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!b.texture) return {};
    SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeNearest);
    b.w = w;
    b.h = h;
    b.generation = g_render_generation;
  }
  SDL_UpdateTexture(b.texture, nullptr, b.out.data(), w * 4);
  return {b.texture, nullptr};
}

// The source's pixels as one block of rows, copied when its rows have gaps.
const Uint32* SourceBlock(Canvas* source) {
  const Pixels from = Canvas_Pixels(source);
  // The pitch is compared in pixels here. Without gaps the canvas's own memory is returned and
  // nothing is copied; otherwise the result points into the shared `in` buffer and holds only
  // until that is next filled.
  if (from.pitch == from.w) return from.data;
  PassBuffers& b = Buffers();
  b.in.resize(static_cast<size_t>(from.w) * from.h);
  Canvas_ReadAll(source, b.in.data());
  return b.in.data();
}

}  // namespace

struct ShaderPass {
  Canvas* source = nullptr;
  const Uint32* block = nullptr;  // the source's pixels, rows without gaps
  bool vertical = false;
  double amount = 0;  // in pixels
};

Picture ApplyShader(Canvas* source) {
  const ShaderDef* s = Get(Ctx().shader);
  if (!s || !source) return PictureOf(source);
  if (!Software()) return AcceleratedPass(*s, source);
  static ShaderPass pending;
  // Direction and amount are copied, so later uniform changes don't reach a waiting pass, but the
  // source and its pixels are only pointed to and must outlive the draw. The next call overwrites
  // this one slot.
  pending = {source, SourceBlock(source), s->vertical, PixelsOfBlur(*s, source->w, source->h)};
  Picture picture;
  picture.pass = &pending;
  return picture;
}

Canvas* ShaderPass_Source(const ShaderPass& pass) { return pass.source; }

void ShaderPass_Row(const ShaderPass& pass, int y, uint32_t* out) {
  Blur_PassRow(pass.block, pass.source->w, pass.source->h, pass.vertical, pass.amount, y, out);
}

Picture ShaderPass_Whole(const ShaderPass& pass) {
  PassBuffers& b = Buffers();
  const int w = pass.source->w, h = pass.source->h;
  if (!b.image || b.w != w || b.h != h) {
    // This leaves the `in` buffer alone, which matters because `pass.block` may point into it.
    FreeShaderTextures();
    b.image = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!b.image) return {};
    b.w = w;
    b.h = h;
  }
  for (int y = 0; y < h; ++y) {
    ShaderPass_Row(pass, y,
                   reinterpret_cast<Uint32*>(static_cast<Uint8*>(b.image->pixels) +
                                             static_cast<size_t>(y) * b.image->pitch));
  }
  return {nullptr, b.image};
}

void FreeShaderTextures() {
  PassBuffers& b = Buffers();
  // Destroying a renderer frees its textures too, so one from an older generation is only
  // forgotten. The zeroed size makes the next pass build its output again.
  if (b.texture && b.generation == g_render_generation && Ctx().renderer) {
    SDL_DestroyTexture(b.texture);
  }
  b.texture = nullptr;
  if (b.image) SDL_FreeSurface(b.image);
  b.image = nullptr;
  b.w = b.h = 0;
}

}  // namespace sdl
}  // namespace rt
