#include "boss/platforms.h"

#include "runtime/objects/instances.h"

namespace hm {

battle_platform* createplatform(double x, double y, double hspeed, double vspeed, double xscale,
                                double yscale, bool sticky) {
  auto* platform = rt::Instance_CreateDepth<battle_platform>(x, y, kPlatformDepth);
  if (!platform) return nullptr;
  platform->SetHspeed(hspeed);
  platform->SetVspeed(vspeed);
  platform->image_xscale = xscale;
  platform->image_yscale = yscale;
  platform->sticky = sticky;
  // Its first step comes only in the next frame; the frame that made it shows it already.
  platform->ShowKind();
  return platform;
}

}  // namespace hm
