#pragma once

namespace pa {

class GameObject;
class Scene;

// The language a poker screen template is laid out in (its captions); the texts the
// controller sets follow GsData::Get().LanguageMode.
enum class PokerLanguage { Chinese, English };

// Builds the poker screen ("5PK/Prefabs/Play_5PK_Tw" in Chinese, "5PK/Prefabs/Play_5PK_En"
// in English) in its 640 x 960 design space: the paytable, five hand groups, the buttons,
// the sound switch, the free-credit button, the advert wait overlay, the compare game's
// container and the message dialog, all wired into its Play5PK.
GameObject* BuildPlay5PKScreen(Scene& scene, PokerLanguage language);

}  // namespace pa
