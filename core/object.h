#pragma once
// Object types as values: the membership test every layer uses ("is T a kind of BASE?" is
// T == BASE || Object_GetBaseParent(T) == BASE).

namespace hm {

// The topmost ancestor of `type`; -1 when `type` is no object type or has no parent at all
// (so a base type itself yields -1).
int Object_GetBaseParent(int type);

}  // namespace hm
