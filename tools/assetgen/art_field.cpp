#include "assetgen/art.h"

namespace gen {

void DrawFieldArt(AssetSet& assets) { (void)assets; }

}  // namespace gen
