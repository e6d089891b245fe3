/*
 * Builds the ring's objects in code and registers the pictures and sounds they use. BuildLightRing
 * makes the ring object first, then hangs the lamps under it and stores each one in the
 * component's array at its own number. Both kinds of lamp start disabled. The path constants are
 * shared by registration and loading, so the two must keep using the same ones.
 */
#include "little_mary/light_ring_template.h"

#include <array>
#include <string>

#include "little_mary/cs_ma_li_open.h"
#include "little_mary/ma_li_data01.h"
#include "little_mary/send_light_template.h"
#include "little_mary/top_light_template.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/odds_config.h"

namespace pa {
namespace {

constexpr const char* kRunLightSheet = "MaLi/Sprite/RunLight";  // [0] paid run, [1] once more
constexpr int kRunLightCount = 2;
constexpr const char* kSymbolSheet = "MaLi/Sprite/Symbols";  // lamp type 1 to 10 at index - 1
constexpr int kSymbolCount = 10;
constexpr const char* kRateLightSheet = "MaLi/Sprite/RateLight";
constexpr const char* kTickClip = "MaLi/Audio/RunLight";

constexpr int kSideLamps = 7;
constexpr float kLampSize = 60;
constexpr float kBigSymbolSize = 52;
constexpr float kSmallSymbolSize = 34;
constexpr float kRateLampWidth = 50;
constexpr float kRateLampHeight = 40;
constexpr int kRateFontSize = 20;

constexpr float kTuneSeconds = 8;
constexpr float kTrainSeconds = 3;
constexpr float kStopSeconds = 0.3f;
constexpr float kTickSeconds = 0.05f;

void RegisterClips(AudioClipLibrary& clips) {
  // kMusicEnd is one past the last tune.
  for (int tune = Cs_MaLiOpen::kMusicFirst; tune < Cs_MaLiOpen::kMusicEnd; ++tune) {
    clips.Register(Cs_MaLiOpen::MusicClipPath(tune), kTuneSeconds);
  }
  clips.Register(std::string(Cs_MaLiOpen::kTrainClip), kTrainSeconds);
  clips.Register(std::string(Cs_MaLiOpen::kStopClip), kStopSeconds);
  clips.Register(kTickClip, kTickSeconds);
}

// Clockwise from the top left corner, seven lamps a side: where each side starts in the
// grid of lamp places and which way it runs.
struct RingSide {
  int col, row, dcol, drow;
};
// Neighbouring sides share a corner, so each side contributes six lamps and four sides give the 24
// of the ring.
constexpr int kSideSteps = kSideLamps - 1;
constexpr RingSide kSides[] = {
    {0, 0, 1, 0}, {kSideSteps, 0, 0, 1}, {kSideSteps, kSideSteps, -1, 0}, {0, kSideSteps, 0, -1}};

// Lamp 8 is on side 1, two steps along: column 6, row 2. With half = 3 and a pitch of 64 that is x
// = 192, y = 64. Rows count downward while y grows upward, hence the reversed subtraction. The
// lamp must be 0 to 23, or kSides is read past its end.
Vec2 LampPosition(int lamp) {
  const RingSide& side = kSides[lamp / kSideSteps];
  const int along = lamp % kSideSteps;
  const float half = static_cast<float>(kSideSteps) / 2;
  return {(static_cast<float>(side.col + along * side.dcol) - half) * kLightRingLampPitch,
          (half - static_cast<float>(side.row + along * side.drow)) * kLightRingLampPitch};
}

Image* MakeRingLamp(Scene& scene, GameObject* ring, int lamp, const Sprite& light) {
  // Cs_SendLight::SetGo finds the lamps by this exact name, so the two spellings have to change
  // together.
  Image* image = MakeImage(scene, ring, "Light_00 (" + std::to_string(lamp) + ")",
                           {LampPosition(lamp), {kLampSize, kLampSize}}, light);
  // This switches off the light picture alone; the symbol is a separate image on a child object.
  image->SetEnabled(false);
  // A zero in F_Type_B marks a small lamp: lamp 1 gets the 52 symbol, lamp 2 the 34 one.
  const bool big = MaLiData01::F_Type_B[lamp] != 0;
  const float size = big ? kBigSymbolSize : kSmallSymbolSize;
  // Types start at 1 and sheet pictures at 0, so the once-more lamp 18, of type 10, takes picture
  // 9.
  MakeImage(scene, &image->Object(), "Symbol", {{0, 0}, {size, size}},
            scene.GetResources().sprites.Load(kSymbolSheet, MaLiData01::F_Type_A[lamp] - 1));
  return image;
}

// Indices 0 to 2 read the pays of big symbols 2 to 4, and 3 to 5 those of 5 to 7; index 4 is thus
// big_5_7_pays[1].
int RateOf(int index) {
  const LittleMaryOdds& pays = ActiveOdds().little_mary;
  return index < 3 ? pays.big_2_4_pays[static_cast<std::size_t>(index)]
                   : pays.big_5_7_pays[static_cast<std::size_t>(index - 3)];
}

Image* MakeRateLamp(Scene& scene, GameObject* ring, int index) {
  // Divides the panel's width of 320 into equal cells and centres a lamp in each. With six lamps a
  // cell is about 53.3 wide, so lamp 0 sits at x = -133.3; y is 160 - 24 = 136.
  const float pitch = kLightRingPanelSize.x / Cs_MaLiOpen::kRateLampCount;
  const Vec2 centre{-kLightRingPanelSize.x / 2 + pitch * (static_cast<float>(index) + 0.5f),
                    kLightRingPanelSize.y / 2 - kLightRingRateRowHeight / 2};
  Image* image = MakeImage(scene, ring, "Bet_Light (" + std::to_string(index) + ")",
                           {centre, {kRateLampWidth, kRateLampHeight}},
                           scene.GetResources().sprites.Load(kRateLightSheet));
  image->SetEnabled(false);
  // The text is made once from the odds active during the build.
  MakeLabel(scene, &image->Object(), "Rate", {{0, 0}, {kRateLampWidth, kRateLampHeight}},
            "\u00d7" + std::to_string(RateOf(index)), kRateFontSize);
  return image;
}

}  // namespace

Cs_MaLiOpen* BuildLightRing(Scene& scene, GameObject* parent, Vec2 centre) {
  GameObject* ring = MakeObject(scene, parent, "MaLiOpen", {centre, kLightRingSize});
  auto* open = ring->AddComponent<Cs_MaLiOpen>();
  const Resources& resources = scene.GetResources();
  open->Light_Tx = resources.sprites.LoadSheet(kRunLightSheet);
  for (int lamp = 0; lamp < Cs_MaLiOpen::kLampCount; ++lamp) {
    open->Roll_Light[lamp] =
        MakeRingLamp(scene, ring, lamp, resources.sprites.Load(kRunLightSheet));
  }
  for (int index = 0; index < Cs_MaLiOpen::kRateLampCount; ++index) {
    open->Bet_Light[index] = MakeRateLamp(scene, ring, index);
  }
  open->RunLight = resources.clips.Load(kTickClip);
  return open;
}

void RegisterLightRingResources(Resources& resources) {
  // The count has to cover the highest picture index loaded from the sheet; for the symbols that
  // is 9.
  resources.sprites.Register(kRunLightSheet, kRunLightCount);
  resources.sprites.Register(kSymbolSheet, kSymbolCount);
  resources.sprites.Register(kRateLightSheet, 1);
  RegisterClips(resources.clips);
  RegisterSendLightResources(resources);
  RegisterTopLightResources(resources);
}

}  // namespace pa
