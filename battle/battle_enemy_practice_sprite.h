#pragma once
// The practice post's picture, painted in code so that it needs no file: a post on a foot,
// with a crossbar, a straw body with a painted target and a straw head with a painted face.
// It is one sprite, "spr_battle_enemy_practice", with its origin at the middle of the foot's
// bottom edge; the post draws it and its death effect vaporises it.

namespace hm {

// The sprite's number, painted on the first call (and again should it have been deleted).
int PracticePost_Sprite();

}  // namespace hm
