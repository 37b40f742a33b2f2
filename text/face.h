#pragma once
// `face`: the talking portrait a typer places beside its text. It shows, per emotion, an idle
// animation while the typer is silent and a talking one while it types; the owning typer sets
// `talking`, `gui`, `depth` and `emotion` every frame. Concrete faces derive from `face` and
// fill the six per-emotion arrays in their create handler (after calling face::OnCreate).

#include <vector>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"

namespace hm {

// Portraits are drawn at twice their pixel size.
constexpr double kFaceScale = 2;

class face : public rt::Instance {
 public:
  RT_OBJECT_TYPE(face, rt::Instance, OBJ_FACE);
  int face_id = -1;  // typers link faces by this id
  int emotion = 0;
  bool gui = false;
  bool talking = false;
  // Per emotion: sprite (-1: none), first frame and animation speed (frames per game frame).
  std::vector<int> idle_sprite{-1};
  std::vector<double> idle_image{0};
  std::vector<double> idle_speed{0};
  std::vector<int> talk_sprite{-1};
  std::vector<double> talk_image{1};
  std::vector<double> talk_speed{0.5};
  // The state last applied; -1 makes the first end step apply whatever is set.
  int _emotion_previous = -1;
  bool _talking_previous = false;

  static void DeclareFields(rt::FieldList<face>& fields);

  void OnCreate() override;
  void OnEndStep() override;
  void OnDraw() override;
  void OnDrawGui() override;

 private:
  void ApplyState();
  void DrawPortrait() const;
};

}  // namespace hm
