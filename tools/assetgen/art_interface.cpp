#include "assetgen/art.h"

namespace gen {

void DrawInterfaceArt(AssetSet& assets) { (void)assets; }

}  // namespace gen
