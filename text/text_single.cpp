#include "text/text_single.h"

namespace hm {

void text_single::DeclareFields(rt::FieldList<text_single>& fields) {
  fields.Add("alpha", &text_single::alpha).Add("effect", &text_single::effect);
}

void text_single::OnPreDraw() {}
void text_single::OnDraw() {}
void text_single::OnDrawGui() {}
void text_single::DrawLetter() const {}

}  // namespace hm
