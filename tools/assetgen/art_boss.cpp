// Murrik, the friendly skeleton: ten whole-body poses, the phase-two parts (torso, legs and
// six heads) and the sweat drop, in the newer set and the older, simpler vanilla set.
//
// Both sets come from the same figure: the newer one is drawn on a 100 x 95 grid with shading,
// a knitted hat and a scarf, and doubled; the vanilla one is the same geometry on a half-size
// grid in plain black and white, enlarged four times, so it reads as the blockier original.
// Every picture is a full 200-pixel-wide canvas with its origin at the top-left, so the parts
// laid at the boss's position rebuild the whole body, centred on x + 100.

#include <cmath>

#include "assetgen/art.h"

namespace gen {
namespace {

// Draws the boss from simple shapes placed in design-grid coordinates, which Pen converts to
// pixels for either variant. DrawLegs, DrawTorso and DrawHead each return a full canvas with their
// part already in place, so Stack joins them at (0, 0) without offsets. Face and Arms vary
// independently, and a pose is a pair of them; the loose phase-two parts come from the same
// functions. DrawBossArt runs everything once per Variant, enlarges the results and adds them to
// the set.
enum class Face { Idle, Funny, EyesClosed, Playful, Great, Serious, What };
enum class Arms { Down, Spread, PlayfulWave, Shrug, ThumbUp };

struct Look {
  Color bone, bone_shade, socket, pupil, hat, hat_shade, pompom, scarf, scarf_shade, boot, tongue;
  // Besides shade colours, this selects the detail drawing: when false, black lines take the place
  // of tints to separate parts of the same colour.
  bool shading;
};

const Look kNewLook{Rgb(244, 240, 228), Rgb(190, 186, 204), Rgb(26, 22, 40),    Rgb(255, 255, 255),
                    Rgb(228, 178, 62),  Rgb(168, 118, 40),  Rgb(252, 236, 182), Rgb(178, 54, 74),
                    Rgb(118, 30, 50),   Rgb(92, 64, 54),    Rgb(236, 110, 130), true};
// Only the socket differs from white here, so any detail that has to show on the bone must use
// socket or kBlack.
const Look kVanillaLook{kWhite, kWhite, kBlack, kWhite, kWhite, kWhite,
                        kWhite, kWhite, kWhite, kWhite, kWhite, false};

// Draws on the 100 x 95 design grid, scaled by k onto the picture.
struct Pen {
  Image& img;
  // Pixels per design unit: 1.0 for the newer set, 0.5 for the vanilla one.
  double k;
  const Look& look;
  // Positions round to the nearest pixel, halves away from zero: at k = 0.5, 41 becomes 21.
  int S(double v) const { return static_cast<int>(std::lround(v * k)); }
  // Sizes never fall below one pixel, so thin details survive the half-size grid: a 0.8-wide tooth
  // gap would otherwise round to 0 and vanish.
  int L(double v) const { return std::max(1, S(v)); }
  void Rect(double x, double y, double w, double h, Color c) const {
    img.FillRect(S(x), S(y), L(w), L(h), c);
  }
  void Oval(double x, double y, double w, double h, Color c) const {
    img.FillEllipse(S(x), S(y), L(w), L(h), c);
  }
  // A limb: a thick line from (x0, y0) to (x1, y1).
  void Limb(double x0, double y0, double x1, double y1, double thick, Color c) const {
    // The longest arm segment drawn here is under 14 units, so 25 ovals lie less than 0.6 apart
    // and merge into a solid limb.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
      Oval(x - thick / 2, y - thick / 2, thick, thick, c);
    }
  }
  void Line(double x0, double y0, double x1, double y1, Color c) const {
    img.Line(S(x0), S(y0), S(x1), S(y1), c);
  }
};

// (x, y) is the top-left of a 9 x 9 eye box. Closed and winking eyes return before any socket is
// drawn; left means the left side of the picture.
void DrawEye(const Pen& p, double x, double y, Face face, bool left) {
  const Look& l = p.look;
  switch (face) {
    case Face::EyesClosed:
      p.Line(x + 1, y + 6, x + 4, y + 3, l.socket);
      p.Line(x + 4, y + 3, x + 7, y + 6, l.socket);
      return;
    case Face::Playful:
    case Face::Funny:
      if (left) {  // the wink
        p.Line(x + 1, y + 5, x + 8, y + 5, l.socket);
        p.Line(x + 1, y + 5, x + 3, y + 3, l.socket);
        return;
      }
      break;
    default:
      break;
  }
  // The surprised right eye is two units larger and starts one unit earlier, so its centre stays
  // at x + 4.5 like that of a normal eye.
  const double size = face == Face::What && !left ? 11 : 9;
  const double off = face == Face::What && !left ? -1 : 0;
  p.Oval(x + off, y + off, size, size, l.socket);
  if (face == Face::Serious) {
    // The lid overpaints the top of the socket, so it must come after the oval and before the
    // pupil.
    p.Rect(x - 1, y - 1, size + 2, 4, l.bone);  // heavy lids
    p.Rect(x, y + 3, size, 1, l.socket);
  }
  if (face == Face::Great) {  // sparkles
    const double cx = x + size / 2, cy = y + size / 2;
    p.Rect(cx - 0.5, cy - 3, 1.5, 6, l.pupil);
    p.Rect(cx - 3, cy - 0.5, 6, 1.5, l.pupil);
    return;
  }
  const double pupil = face == Face::What ? 1.5 : 2.5;
  p.Rect(x + off + size / 2 - pupil / 2, y + off + size / 2 - pupil / 2, pupil, pupil, l.pupil);
}

void DrawMouth(const Pen& p, Face face) {
  const Look& l = p.look;
  switch (face) {
    case Face::Serious:
      p.Rect(41, 34, 18, 1.5, l.socket);
      break;
    case Face::What:
      p.Oval(46, 32, 7, 6, l.socket);
      break;
    case Face::Great:
      p.Oval(38, 31, 24, 8, l.socket);
      // Bone over the top of the oval flattens it into an open smile.
      p.Rect(38, 30, 24, 3, l.bone);
      if (l.shading) p.Oval(45, 35, 10, 3, l.tongue);
      break;
    default: {
      // The wide grin with a row of teeth.
      p.Rect(38, 33, 24, 3, l.socket);
      p.Rect(37, 32, 2, 2, l.socket);
      p.Rect(61, 32, 2, 2, l.socket);
      // Five thin bone lines, at x = 41, 45, ... 57, divide the dark grin into teeth.
      for (double x = 41; x < 60; x += 4) p.Rect(x, 33, 0.8, 3, l.bone);
      // In the vanilla look the tongue has the bone's white and would not show, so the socket's
      // black stands in.
      if (face == Face::Funny) p.Oval(50, 34, 6, 7, l.tongue == l.bone ? l.socket : l.tongue);
      break;
    }
  }
}

Image DrawHead(int w, int h, double k, const Look& l, Face face) {
  Image img(w, h);
  const Pen p{img, k, l};
  // Skull and jaw.
  p.Oval(31, 9, 38, 30, l.bone);
  p.Oval(36, 26, 28, 14, l.bone);
  if (l.shading) {
    p.Oval(33, 27, 6, 6, l.bone_shade);
    p.Oval(61, 27, 6, 6, l.bone_shade);
    p.Rect(40, 38, 20, 1, l.bone_shade);
  }
  DrawEye(p, 38, 21, face, true);
  DrawEye(p, 53, 21, face, false);
  p.Rect(49, 30, 2, 2, l.socket);  // nose
  DrawMouth(p, face);
  // The knitted hat, pulled low over the skull: a dome cut off at the band.
  Image hat(w, h);
  const Pen hp{hat, k, l};
  hp.Oval(30, 2, 40, 30, l.hat);
  // The cut at row 16 is hidden by the band, which covers rows 14 to 19. The height h reaches past
  // the bottom edge, so FillRect has to clip.
  hat.FillRect(0, p.S(16), w, h, kClear);
  hp.Rect(28, 14, 44, 6, l.hat);
  if (l.shading) {
    for (double x = 30; x < 71; x += 3) hp.Rect(x, 14, 1, 6, l.hat_shade);
    hp.Rect(35, 6, 3, 3, l.hat_shade);
  } else {
    // A white hat on a white skull needs this line to show where the band begins.
    hp.Rect(28, 14, 44, 1, kBlack);
  }
  hp.Oval(45, 0, 10, 7, l.pompom);
  img.Blit(hat, 0, 0);
  // Outlined last, so that one contour runs round skull, hat and pompom together.
  img.AddOutline(kBlack, false);
  return img;
}

// Shoulder (sx, sy) to elbow (ex, ey) to hand (hx, hy); the hand is an oval six units across,
// centred on its point.
void DrawArm(const Pen& p, double sx, double sy, double ex, double ey, double hx, double hy) {
  p.Limb(sx, sy, ex, ey, 3.2, p.look.bone);
  p.Limb(ex, ey, hx, hy, 3.0, p.look.bone);
  p.Oval(hx - 3, hy - 3, 6, 6, p.look.bone);
}

Image DrawTorso(int w, int h, double k, const Look& l, Arms arms) {
  Image img(w, h);
  const Pen p{img, k, l};
  p.Rect(48, 38, 4, 5, l.bone);    // neck
  p.Oval(37, 42, 26, 20, l.bone);  // ribs
  p.Rect(48, 60, 4, 6, l.bone);    // spine below the ribs
  if (l.shading) {
    for (double y = 46; y < 60; y += 3.5) {
      p.Rect(40, y, 8, 1, l.bone_shade);
      p.Rect(52, y, 8, 1, l.bone_shade);
    }
  } else {
    // Wider spacing than in the shaded set, because rows merge at half size: these three land on
    // pixel rows 24, 26 and 29, whereas steps of 3.5 would put two ribs on rows 27 and 28 with no
    // white between.
    for (double y = 47; y < 60; y += 5) {
      p.Rect(41, y, 6, 1, kBlack);
      p.Rect(53, y, 6, 1, kBlack);
    }
  }
  p.Oval(31, 41, 9, 7, l.bone);  // shoulders
  p.Oval(60, 41, 9, 7, l.bone);
  switch (arms) {
    case Arms::Down:
      DrawArm(p, 35, 46, 31, 56, 33, 65);
      DrawArm(p, 65, 46, 69, 56, 67, 65);
      break;
    case Arms::Spread:
      DrawArm(p, 35, 45, 24, 48, 14, 40);
      DrawArm(p, 65, 45, 76, 48, 86, 40);
      break;
    case Arms::PlayfulWave:
      DrawArm(p, 35, 46, 28, 54, 38, 62);  // hand on the hip
      DrawArm(p, 65, 45, 76, 40, 80, 27);  // waving
      break;
    case Arms::Shrug:
      DrawArm(p, 35, 46, 25, 55, 18, 45);
      DrawArm(p, 65, 46, 75, 55, 82, 45);
      break;
    case Arms::ThumbUp:
      DrawArm(p, 35, 46, 31, 56, 33, 65);
      DrawArm(p, 65, 46, 76, 52, 74, 40);
      // The thumb runs down to y = 38 and the hand's oval starts at 37, so the two join.
      p.Rect(73, 33, 2.5, 5, l.bone);
      break;
  }
  // The scarf: wound round the neck with one end hanging over the ribs.
  p.Rect(37, 39, 26, 5, l.scarf);
  p.Rect(39, 44, 6, 14, l.scarf);
  if (l.shading) {
    p.Rect(37, 42, 26, 2, l.scarf_shade);
    p.Rect(43, 44, 2, 14, l.scarf_shade);
    for (double x = 39; x < 45; x += 2) p.Rect(x, 58, 1, 2, l.scarf);
  } else {
    p.Rect(37, 43, 26, 1, kBlack);
  }
  img.AddOutline(kBlack, false);
  return img;
}

Image DrawLegs(int w, int h, double k, const Look& l) {
  Image img(w, h);
  const Pen p{img, k, l};
  // The pelvis starts at 64 and the torso's spine ends at 66; this overlap keeps the body whole
  // when the parts are stacked.
  p.Oval(39, 64, 22, 8, l.bone);  // pelvis
  p.Rect(42, 70, 3.5, 12, l.bone);
  p.Rect(55, 70, 3.5, 12, l.bone);
  p.Oval(41, 79, 6, 5, l.bone);  // knees
  p.Oval(54, 79, 6, 5, l.bone);
  p.Rect(42, 83, 3.5, 7, l.bone);
  p.Rect(55, 83, 3.5, 7, l.bone);
  // The boots reach y = 95, the bottom of the design grid. At half size they fill pixel rows 44 to
  // 47, which is why the vanilla grid is 48 high.
  p.Oval(35, 88, 13, 7, l.boot);  // boots
  p.Oval(52, 88, 13, 7, l.boot);
  if (l.shading) {
    p.Rect(44, 66, 12, 1.5, l.bone_shade);
    p.Rect(37, 93, 10, 1, Rgb(60, 40, 34));
    p.Rect(54, 93, 10, 1, Rgb(60, 40, 34));
  }
  img.AddOutline(kBlack, false);
  return img;
}

// Later parts cover earlier ones: the torso goes over the legs and the head over the torso. All
// three must have the same canvas size.
Image Stack(const Image& legs, const Image& torso, const Image& head) {
  Image out = legs;
  out.Blit(torso, 0, 0);
  out.Blit(head, 0, 0);
  return out;
}

// drip moves the drop down in design units; 2 units come to four final pixels in both variants.
Image DrawSweat(int w, int h, double k, const Look& l, int drip) {
  Image img(w, h);
  const Pen p{img, k, l};
  const Color drop = l.shading ? Rgb(150, 210, 255) : kWhite;
  p.Oval(70, 18 + drip, 5, 7, drop);
  p.Rect(71.5, 15 + drip, 2, 3, drop);
  if (l.shading) p.Rect(71, 20 + drip, 1, 2, kWhite);
  img.AddOutline(kBlack, false);
  return img;
}

struct Variant {
  const char* suffix;
  // scale times k is 2 in both variants, so a design unit is two final pixels and parts line up
  // alike. The finished pictures are 200 x 190 and 200 x 192.
  int grid_w, grid_h, scale;
  double k;
  const Look* look;
};

}  // namespace

void DrawBossArt(AssetSet& assets) {
  const Variant variants[] = {{"", 100, 95, 2, 1.0, &kNewLook},
                              {"_1", 50, 48, 4, 0.5, &kVanillaLook}};
  struct Pose {
    const char* name;
    Face face;
    Arms arms;
    const char* note;
  };
  // The names become part of the sprite names, with the variant's suffix after them.
  const Pose poses[] = {
      {"idle", Face::Idle, Arms::Down, "pose 0"},
      {"funny", Face::Funny, Arms::Down, "pose 1"},
      {"eyes_closed", Face::EyesClosed, Arms::Down, "pose 2"},
      {"playful", Face::Playful, Arms::Down, "pose 3"},
      {"great", Face::Great, Arms::ThumbUp, "pose 4"},
      {"serious", Face::Serious, Arms::Down, "pose 5"},
      {"arms", Face::Idle, Arms::Spread, "pose 6"},
      {"playful_arms", Face::Playful, Arms::PlayfulWave, "pose 7"},
      {"what_arms", Face::What, Arms::Shrug, "pose 8"},
      {"what", Face::What, Arms::Down, "pose 9"},
  };
  struct Head {
    const char* name;
    Face face;
    const char* note;
  };
  const Head heads[] = {
      {"spr_murrikp2_head", Face::Idle, "phase-two head, plain (pose 0)"},
      {"spr_murrikp2_head_great", Face::Great, "phase-two head 1 (pose 4)"},
      {"spr_murrikp2_head_playful", Face::Playful, "phase-two head 2 (pose 3)"},
      {"spr_murrikp2_head_eyes_closed", Face::EyesClosed, "phase-two head 3 (pose 2)"},
      {"spr_murrikp2_head_what", Face::What, "phase-two head 4 (pose 9)"},
      {"spr_murrikp2_head_serious", Face::Serious, "phase-two head 5 (pose 5)"},
  };
  for (const Variant& v : variants) {
    const std::string set = *v.suffix ? " (vanilla set)" : "";
    auto finish = [&](const Image& grid) { return grid.Scaled(v.scale); };
    // No pose changes the legs, so one drawing per variant serves all the bodies and the phase-two
    // legs sprite.
    const Image legs = DrawLegs(v.grid_w, v.grid_h, v.k, *v.look);
    for (const Pose& pose : poses) {
      const Image body = Stack(legs, DrawTorso(v.grid_w, v.grid_h, v.k, *v.look, pose.arms),
                               DrawHead(v.grid_w, v.grid_h, v.k, *v.look, pose.face));
      assets.Add(MakeSprite(std::string("spr_murrik_") + pose.name + v.suffix, {finish(body)}, 0, 0,
                            std::string("whole body, ") + pose.note + set));
    }
    for (const Head& head : heads) {
      assets.Add(MakeSprite(head.name + std::string(v.suffix),
                            {finish(DrawHead(v.grid_w, v.grid_h, v.k, *v.look, head.face))}, 0, 0,
                            std::string(head.note) + set));
    }
    assets.Add(MakeSprite(std::string("spr_murrikp2_torso") + v.suffix,
                          {finish(DrawTorso(v.grid_w, v.grid_h, v.k, *v.look, Arms::Spread))}, 0, 0,
                          "phase-two torso with the arms spread" + set));
    assets.Add(MakeSprite(std::string("spr_murrikp2_legs") + v.suffix, {finish(legs)}, 0, 0,
                          "phase-two legs" + set));
    assets.Add(MakeSprite(std::string("spr_murrik_sweat") + v.suffix,
                          {finish(DrawSweat(v.grid_w, v.grid_h, v.k, *v.look, 0)),
                           finish(DrawSweat(v.grid_w, v.grid_h, v.k, *v.look, 2))},
                          0, 0, "sweat drop by the skull, laid at the boss's position" + set));
  }
}

}  // namespace gen
