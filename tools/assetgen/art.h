#pragma once
// The pictures that are drawn by code rather than typed as pixel maps, one function per group.
// Each adds its sprites to the set; fonts read from the pixel maps are available to them.

#include "assetgen/asset_set.h"

namespace gen {

void DrawBossArt(AssetSet& assets);       // the skeleton in both variants, sweat drop
void DrawBulletArt(AssetSet& assets);     // bones, beam skull, platforms, blocks
void DrawBattleArt(AssetSet& assets);     // background, fight bar, weapons, damage, bubble
void DrawInterfaceArt(AssetSet& assets);  // logo, borders, buttons, captions, touch, demo
void DrawFieldArt(AssetSet& assets);      // field player, sign, save point, box, backdrop
void DrawIconArt(AssetSet& assets);       // the program's icon in three sizes

// Helpers shared by the groups.
SpriteAsset MakeSprite(const std::string& name, std::vector<Image> frames, int xorigin, int yorigin,
                       const std::string& note);
// A single-frame sprite whose origin is its centre.
SpriteAsset Centered(const std::string& name, std::vector<Image> frames, const std::string& note);
const FontAsset& GameFont(const AssetSet& assets);

}  // namespace gen
