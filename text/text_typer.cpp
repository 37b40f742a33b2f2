#include "text/text_typer.h"

#include "runtime/objects/instances.h"
#include "runtime/objects/object_type.h"
#include "text/object_ids.h"
#include "text/text_single.h"

namespace hm {

void text_typer::DeclareFields(rt::FieldList<text_typer>& fields) {
  fields.Add("width", &text_typer::width)
      .Add("height", &text_typer::height)
      .Add("override_alpha_enabled", &text_typer::override_alpha_enabled)
      .Add("override_alpha", &text_typer::override_alpha)
      .Add("override_color_text_enabled", &text_typer::override_color_text_enabled);
}

void text_typer::OnCreate() {}
void text_typer::OnCleanUp() {}
void text_typer::OnEndStep() {}
void text_typer::OnUserEvent(int index) {
  if (index == kTyperEventTypeNow) OnEndStep();
}
void text_typer::OnDraw() {}
void text_typer::OnDrawGui() {}

void Typer_Register() {
  if (!rt::ObjectType_Exists(OBJ_TEXT_TYPER))
    rt::ObjectType_Declare<text_typer>(OBJ_TEXT_TYPER, "text_typer");
  if (!rt::ObjectType_Exists(OBJ_TEXT_SINGLE))
    rt::ObjectType_Declare<text_single>(OBJ_TEXT_SINGLE, "text_single");
}

text_typer* Typer_Create(double x, double y, double depth, const std::string& text) {
  auto* typer = static_cast<text_typer*>(rt::Instance_CreateDepth(x, y, depth, OBJ_TEXT_TYPER));
  if (typer) typer->text = text;
  return typer;
}

void Typer_TypeNow(text_typer* typer) { rt::Instance_UserEvent(typer, kTyperEventTypeNow); }

text_single* Typer_GetLetter(const text_typer& typer, size_t index) {
  if (index >= typer._list_inst.size()) return nullptr;
  return static_cast<text_single*>(rt::Instance_Find(typer._list_inst[index]));
}

bool Typer_IsFinished(const text_typer& typer) {
  return typer._char_proc > static_cast<int>(typer.text.size());
}

}  // namespace hm
