#pragma once
// Readers of the sound sources: tools/sound/*.txt (effects and voice blips, as layered tones)
// and tools/music/*.txt (songs, as patterns of steps played by chip instruments).
//
// Effects:
//   sound snd_name
//     note what it is for
//     rate 22050                  (optional)
//     gain 1                      (optional, scales the whole sound)
//     silence 0.05                (a silent sound of that length)
//     tone wave=square duty=0.5 freq=880 to=440 len=0.1 a=0 d=0.1 s=0 r=0.02 vol=0.3 at=0
//     tone wave=triangle notes=c5:0.06,e5:0.06,g5:0.12 vol=0.3    (notes one after another)
//     tone ... repeat=3 every=0.05                                (the tone three times)
//   end
//
// Songs (one step is a sixteenth note with "steps 4"):
//   song bgm_name
//     bpm 96
//     steps 4
//     swing 0.2                   (every second step comes this fraction of a step late)
//     instrument bass wave=triangle a=0.002 d=0.1 s=0.8 r=0.03 vol=0.3 gate=0.9
//     instrument kick wave=sine drop=30,0.03 d=0.2 s=0 vol=0.5 note=c2
//     echo bass delay=0.3 feedback=0.3 mix=0.25
//     pattern A
//       bass c2 . . - g2*2 -*2    (a note, "." holds it, "-" rests, "*n" repeats, "x" is the
//       kick x - - - x - - -       instrument's own note, a trailing "!" accents)
//     end
//     order A A B+D C*2          ("+" plays patterns together, "*n" repeats)
//   end
// A song is written as one seamless loop: notes that ring past the end sound at the start.

#include <string>

#include "assetgen/asset_set.h"

namespace gen {

void ReadSoundFile(const std::string& path, AssetSet& assets);
void ReadMusicFile(const std::string& path, AssetSet& assets);

}  // namespace gen
