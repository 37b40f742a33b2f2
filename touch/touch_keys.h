#pragma once
// The key codes the touch controls' areas hold. The play areas hold the keys the default
// bindings and the logo screen read (Z, X, C, F1-F3, the arrows); the others are keys no input
// button is bound to, which only the controls themselves read: the stick, the settings button
// and one handle per control for dragging it in the settings mode.

#include "runtime/input/keys.h"

namespace hm {

constexpr int kTouchKeyZ = rt::Key_Letter('Z');
constexpr int kTouchKeyX = rt::Key_Letter('X');
constexpr int kTouchKeyC = rt::Key_Letter('C');
constexpr int kTouchKey1 = rt::Key_F(1);
constexpr int kTouchKey2 = rt::Key_F(2);
constexpr int kTouchKey3 = rt::Key_F(3);

constexpr int kTouchKeyStick = 126;
constexpr int kTouchKeySettings = 92;
constexpr int kTouchKeyHandleZ = 125;
constexpr int kTouchKeyHandleX = 124;
constexpr int kTouchKeyHandleC = 94;
constexpr int kTouchKeyHandle1 = 33;
constexpr int kTouchKeyHandle2 = 106;
constexpr int kTouchKeyHandle3 = 85;
constexpr int kTouchKeyHandleStick = 93;

}  // namespace hm
