#pragma once

#include <nlohmann/json.hpp>

namespace pa {

class Cs_ComPareUI;
class Scene;

// The compare game of the scene while it is open (not destroyed), else null.
const Cs_ComPareUI* FindCompareGame(const Scene& scene);

// The driver's dump sections of the compare game: whether it is open; its play flow while it
// is open (left out otherwise); and its state while it is open: "Lv", "c_type", "c_inx",
// "Cmp_WinScore", the history row "Img_Card" and the big card "Img_BigCard", each card as
// the Num of the face it shows or "back0" for the card back.
nlohmann::ordered_json DumpCompareOpen(Scene& scene);
nlohmann::ordered_json DumpCompareFlow(Scene& scene);
nlohmann::ordered_json DumpCompareGame(Scene& scene);

}  // namespace pa
