#pragma once
// `closed_captions`: short lines any code can queue with a duration (CC_Add), shown stacked in
// a translucent dark panel with rounded corners near the bottom centre of the screen. New
// captions appear at the bottom and push older ones up; each fades in and out, and the panel
// grows, shrinks and fades with its content. Captions leave strictly in the order they came.
// The world makes one at start-up; it lives for the whole run.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/objects/field.h"
#include "runtime/objects/instance.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"

namespace hm {

constexpr double kCaptionDefaultTime = 60;
constexpr double kCaptionFadeTime = 10;
// A new caption becomes visible this many frames after it is placed.
constexpr double kCaptionFadeInDelay = 5;
constexpr double kCaptionTextDepth = -200;
// The panel follows a shrinking content only after this many frames.
constexpr double kCaptionShrinkDelay = 10;
// The panel fades out this many frames after its last caption has left.
constexpr double kCaptionPanelFadeOutDelay = 5;
constexpr const char* kCaptionCornerSprite = "spr_closed_captions_corner";

// The typer string a caption is shown with.
std::string CC_CaptionText(std::string_view caption);

class closed_captions : public rt::Instance {
 public:
  RT_OBJECT_TYPE(closed_captions, rt::Instance, OBJ_CLOSED_CAPTIONS);
  double _x = 320, _y = 400;  // centre and bottom edge of the text area
  double _up = 20;            // animated panel height above the anchor
  double _down = 0;
  double _left = 250, _right = 250;
  int _color = 0;     // black
  double _alpha = 0;  // animated fade, 0 to 1
  double _alpha_base = 0.6;
  std::vector<std::string> _queue_text;
  std::vector<double> _queue_duration;
  std::vector<int> _list_inst;  // shown captions' typers, oldest first
  std::vector<double> _list_time;
  std::vector<int> _list_destroy_inst;  // captions fading out
  std::vector<double> _list_destroy_time;
  bool _showed = false;
  double _up_previous = 20;

  static void DeclareFields(rt::FieldList<closed_captions>& fields);

  void OnCreate() override;
  void OnStep() override;
  void OnGameEnd() override;
  void OnCleanUp() override;
  void OnDraw() override {}
  void OnDrawGui() override;

 private:
  void PlacePending();
  void CountDown();
  void ExpireOldest();
  double ContentHeight() const;
  void FollowContentHeight(double content);
  void Layout(double content);
  void FinishFadingOut();
  void FadePanel();
  void FreeTables();
};

// Queues a caption for `time` frames in every `closed_captions` instance; true. Without such
// an instance nothing happens.
bool CC_Add(std::string_view text, double time = kCaptionDefaultTime);

}  // namespace hm
