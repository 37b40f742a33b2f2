#include "assetgen/art.h"

namespace gen {

void DrawBulletArt(AssetSet& assets) { (void)assets; }

}  // namespace gen
