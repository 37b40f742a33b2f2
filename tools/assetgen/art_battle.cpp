#include "assetgen/art.h"

namespace gen {

void DrawBattleArt(AssetSet& assets) { (void)assets; }

}  // namespace gen
