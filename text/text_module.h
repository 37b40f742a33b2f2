#pragma once
// The text layer's registration: hands its modules to the world's start-up order.

namespace hm {

void Text_Register();

}  // namespace hm
