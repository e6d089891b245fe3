#pragma once

namespace pa {

struct Resources;

// The poker screen's templates ("5PK/Prefabs/Play_5PK_En", "5PK/Prefabs/Play_5PK_Tw",
// "5PK/Prefabs/PK5_CoinFly"), and every sprite sheet and clip it uses, with their counts;
// also its dialog's modes and the compare game's resources. Its descriptor names this.
void RegisterPokerResources(Resources& resources);

}  // namespace pa
