#include "poker/play_5pk_template.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "poker/pk5_coach_template.h"
#include "poker/pk5_help.h"
#include "poker/pk5_paytable_lights.h"
#include "poker/pk5_round_word.h"
#include "poker/play_5pk.h"
#include "poker/play_5pk_texts.h"
#include "poker/poker_paths.h"
#include "shell/cs_msg_tip.h"
#include "shell/help_panel_template.h"
#include "shell/kept_in_language.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

// The captions of the screen; a template is built with those of its language, and each
// follows a change of the language.
struct PokerCaptions {
  BilingualText deal;
  BilingualText draw;
  BilingualText score;
  BilingualText compare;
  BilingualText ok;
  BilingualText bet_add;
  BilingualText bet_sub;
  BilingualText re_bet;
  BilingualText exit;
  BilingualText free_credits;
  BilingualText credit;
  BilingualText total_bet;
  BilingualText base_bet;
  BilingualText wait;
};

constexpr PokerCaptions kPokerCaptions = {{"發牌", "DEAL"},   {"換牌", "DRAW"},
                                          {"得分", "SCORE"},  {"比倍", "DOUBLE"},
                                          {"確定", "OK"},     {"加注", "BET +"},
                                          {"減注", "BET -"},  {"清除", "CLEAR"},
                                          {"返回", "BACK"},   {"免費點數", "FREE"},
                                          {"點數", "CREDIT"}, {"押注", "BET"},
                                          {"基本注", "BASE"}, {"請稍候…", "Please wait..."}};

// Layout, from the centre of the 640 x 960 design space.
constexpr Vec2 kPokerScreenDesign{640, 960};
// The paytable fills the room between the top bar and the first small hand.
constexpr float kPayRowTop = 414;
constexpr float kPayRowStep = 22;
constexpr int kPayFont = 18;
// On a phone held upright the paytable's rows and the hands grow into the extra height, as
// far as the screen's width leaves room.
constexpr float kPayGrowth = 1.25f;
constexpr float kBigHandGrowth = 1.15f;
// The small hands' results and the money captions grow up only: the width is taken.
constexpr Vec2 kBadgeGrowth{1, 1.6f};
constexpr Vec2 kCaptionGrowth{1, 1.45f};
constexpr float kSmallHandTop = 185;  // hand 1; hands 2..4 follow below
constexpr float kSmallHandStep = 75;
constexpr Vec2 kSmallCard{52, 72};
constexpr float kSmallCardLeft = -220;
constexpr float kSmallCardStep = 60;
constexpr float kHandZeroY = -175;
constexpr Vec2 kPokerBigCard{96, 134};
// Minus two steps, so the third card lands on x = 0 and the row is symmetric: -216, -108, 0, 108,
// 216. The HOLD buttons use the same values to stay under their cards.
constexpr float kBigCardLeft = -216;
constexpr float kBigCardStep = 108;
constexpr float kHoldButtonY = -272;
constexpr float kBetRowY = -380;
constexpr float kDealRowY = -445;
constexpr float kTopBarY = 450;
// The bet row places its buttons 120 apart, which leaves 10 units between them at this width.
constexpr Vec2 kRowButton{110, 50};

using PokerHandler = void (Play5PK::*)();

Sprite ButtonSprite() { return {std::string(poker_path::kButton), 0}; }

Button* AddButton(Scene& scene, GameObject* parent, Play5PK* ui, const std::string& handler,
                  PokerHandler action, Rect rect, std::string_view caption, int font_size,
                  Sprite sprite = ButtonSprite()) {
  Button* button =
      MakeButton(scene, parent, handler, rect, std::move(sprite), std::string(caption), font_size);
  button->Bind(handler, [ui, action] { (ui->*action)(); });
  return button;
}

Button* AddCaptionedButton(Scene& scene, GameObject* parent, Play5PK* ui,
                           const std::string& handler, PokerHandler action, Rect rect,
                           const BilingualText& caption, bool english, int font_size) {
  Button* button =
      AddButton(scene, parent, ui, handler, action, rect, caption.In(english), font_size);
  KeepInLanguage(button->FirstLabel(), caption);
  return button;
}

// The text starts empty; the label is returned so that the caller can store it for the controller
// to fill.
Label* AddField(Scene& scene, GameObject* parent, const std::string& field, Rect rect,
                int font_size) {
  Label* label = MakeLabel(scene, parent, field, rect, "", font_size);
  label->SetField(field);
  return label;
}

void AddCaption(Scene& scene, GameObject* parent, Rect rect, const BilingualText& text,
                bool english) {
  KeepInLanguage(MakeLabel(scene, parent, "Caption", rect, text.In(english), 18), text)
      ->Object()
      .SetPortraitGrowth(kCaptionGrowth);
}

// The light behind a row, from the hand's name to its rate.
constexpr float kPayLitCentre = -90;
// Spans x from -270 to 90. The names cover -270 to -30 and the rates -20 to 80, so both columns
// lie on the light.
constexpr Vec2 kPayLitSize{360, kPayRowStep};
constexpr Color kPayLitColor{0.95f, 0.6f, 0.05f, 0.75f};

void BuildPaytable(Scene& scene, GameObject* root, Play5PK* ui) {
  // Built first, so the lights stand behind the rows' texts.
  GameObject* lights_holder = MakeObject(scene, root, "PaytableLights", {{0, 0}, {}});
  lights_holder->SetPortraitSpread(true);  // each light lies where its row does
  auto* lights = lights_holder->AddComponent<Pk5PaytableLights>();
  lights->PlayUI = ui;
  for (int i = 0; i < 9; ++i) {
    const float y = kPayRowTop - kPayRowStep * static_cast<float>(i);
    Image* light = MakeImage(scene, lights_holder, "Img_PayLit", {{kPayLitCentre, y}, kPayLitSize});
    light->SetColor(kPayLitColor);
    light->Object().SetPortraitGrowth(kPayGrowth);
    light->Object().SetActive(false);
    lights->Img_PayLit[static_cast<std::size_t>(i)] = light;
  }
  std::vector<Label*> rows;
  for (int i = 0; i < 9; ++i) {
    const float y = kPayRowTop - kPayRowStep * static_cast<float>(i);
    Label* name = MakeLabel(scene, root, "BaseName", {{-150, y}, {240, kPayRowStep}}, "", kPayFont);
    name->SetField("Txt_BaseName", i);
    Label* rate = MakeLabel(scene, root, "BaseRate", {{30, y}, {100, kPayRowStep}}, "", kPayFont);
    rate->SetField("Txt_BaseRate", i);
    ui->Txt_BaseName[static_cast<std::size_t>(i)] = name;
    ui->Txt_BaseRate[static_cast<std::size_t>(i)] = rate;
    rows.push_back(name);
    rows.push_back(rate);
    for (Label* cell : {name, rate}) cell->Object().SetPortraitGrowth(kPayGrowth);
  }
  // One size for the whole table: a row drawn smaller than its neighbours looks broken.
  Label::ShareOneSize(rows);
}

void BuildMoneyPanel(Scene& scene, GameObject* root, Play5PK* ui, bool english) {
  AddCaption(scene, root, {{220, 400}, {180, 20}}, kPokerCaptions.credit, english);
  ui->Txt_Credit = AddField(scene, root, "Txt_Credit", {{220, 375}, {180, 28}}, 24);
  AddCaption(scene, root, {{220, 340}, {180, 20}}, kPokerCaptions.total_bet, english);
  ui->Txt_TotalBet = AddField(scene, root, "Txt_TotalBet", {{220, 315}, {180, 28}}, 24);
  AddCaption(scene, root, {{220, 280}, {180, 20}}, kPokerCaptions.base_bet, english);
  ui->Txt_BaseBet = AddField(scene, root, "Txt_BaseBet", {{220, 255}, {180, 24}}, 20);
  constexpr Rect kWin{{0, -320}, {400, 36}};
  ui->Txt_WinScore =
      KeepStartInLanguage(AddField(scene, root, "Txt_WinScore", kWin, 28),
                          {poker_text::kCompareWin, poker_text::kCompareLose, poker_text::kWin});
  // Some of these are set in plain decimal (the credits after a reward): all draw grouped.
  for (Label* money : {ui->Txt_Credit, ui->Txt_TotalBet, ui->Txt_BaseBet, ui->Txt_WinScore})
    money->SetGroupsDigits(true);
  // Our own word in the win's place while the win says nothing.
  auto* word = MakeObject(scene, root, "RoundWord", {{0, 0}, {}})->AddComponent<Pk5RoundWord>();
  word->PlayUI = ui;
  word->Txt_RoundWord = AddField(scene, root, "Txt_RoundWord", kWin, 28);
  word->Txt_RoundWord->Object().SetActive(false);
}

// One hand's group: five card images with their hold marks and the result badge, which
// holds the result label.
struct HandLayout {
  // Measured from the screen's centre; the other positions in this struct are measured from the
  // group's own centre.
  Vec2 centre;
  Vec2 card;
  float card_left;
  float card_step;
  // Negative values put the mark on the lower part of the card: for hand 0 it spans -60 to -40,
  // and the card ends at -67.
  float hold_mark_y;
  Rect badge;
  int badge_font;
};

HandLayout LayoutOf(int hand) {
  if (hand == 0) {
    // The badge keeps to the gap above the big cards, clear of the last small hand's cards.
    return {
        {0, kHandZeroY}, kPokerBigCard, kBigCardLeft, kBigCardStep, -50, {{0, 83}, {300, 28}}, 22};
  }
  const float y = kSmallHandTop - kSmallHandStep * static_cast<float>(hand - 1);
  return {{0, y}, kSmallCard, kSmallCardLeft, kSmallCardStep, -24, {{150, 0}, {170, 36}}, 16};
}

void BuildHand(Scene& scene, GameObject* root, Play5PK* ui, int hand) {
  const HandLayout layout = LayoutOf(hand);
  const auto h = static_cast<std::size_t>(hand);
  GameObject* group =
      MakeObject(scene, root, "CardObj" + std::to_string(hand), {layout.centre, {}});
  ui->CardObj[h] = group;
  // The small hands keep their size: the buttons beside them leave no room across.
  if (hand == 0) group->SetPortraitGrowth(kBigHandGrowth);
  const Sprite hold_mark{std::string(poker_path::kHoldMark), 0};
  for (int p = 0; p < 5; ++p) {
    const auto i = static_cast<std::size_t>(5 * hand + p);
    const float x = layout.card_left + layout.card_step * static_cast<float>(p);
    ui->PlayerPa[i] = MakeImage(scene, group, "PlayerPa", {{x, 0}, layout.card});
    // A finger on a card of the first hand holds it, as its HOLD button does.
    if (hand == 0) {
      ui->PlayerPa[i]->Object().AddComponent<Button>()->Bind("", [ui, p] { ui->TapCard(p); });
    }
    ui->Img_Hold[i] = MakeImage(scene, group, "Img_Hold",
                                {{x, layout.hold_mark_y}, {layout.card.x - 8, 20}}, hold_mark);
    ui->Img_Hold[i]->SetEnabled(false);
  }
  Image* badge =
      MakeImage(scene, group, "Img_WinType", layout.badge, {std::string(poker_path::kWinBadge), 0});
  ui->Img_WinType[h] = badge;
  badge->Object().SetPortraitGrowth(kBadgeGrowth);
  Label* result = MakeLabel(scene, &badge->Object(), "Txt_WinType", {{0, 0}, layout.badge.size}, "",
                            layout.badge_font);
  result->SetField("Txt_WinType", hand);
  result->SetGroupsDigits(true);
  ui->Txt_WinType[h] = result;
  badge->Object().SetActive(false);
}

void BuildHandButtons(Scene& scene, GameObject* root, Play5PK* ui, bool english) {
  static constexpr std::array<std::pair<const char*, PokerHandler>, 5> kHolds = {{
      {"Fun_Btn_Hold01", &Play5PK::Fun_Btn_Hold01},
      {"Fun_Btn_Hold02", &Play5PK::Fun_Btn_Hold02},
      {"Fun_Btn_Hold03", &Play5PK::Fun_Btn_Hold03},
      {"Fun_Btn_Hold04", &Play5PK::Fun_Btn_Hold04},
      {"Fun_Btn_Hold05", &Play5PK::Fun_Btn_Hold05},
  }};
  static constexpr std::array<std::pair<const char*, PokerHandler>, 4> kAdds = {{
      {"Fun_Btn_CardAdd01", &Play5PK::Fun_Btn_CardAdd01},
      {"Fun_Btn_CardAdd02", &Play5PK::Fun_Btn_CardAdd02},
      {"Fun_Btn_CardAdd03", &Play5PK::Fun_Btn_CardAdd03},
      {"Fun_Btn_CardAdd04", &Play5PK::Fun_Btn_CardAdd04},
  }};
  static constexpr std::array<std::pair<const char*, PokerHandler>, 4> kSubs = {{
      {"Fun_Btn_CardSub01", &Play5PK::Fun_Btn_CardSub01},
      {"Fun_Btn_CardSub02", &Play5PK::Fun_Btn_CardSub02},
      {"Fun_Btn_CardSub03", &Play5PK::Fun_Btn_CardSub03},
      {"Fun_Btn_CardSub04", &Play5PK::Fun_Btn_CardSub04},
  }};
  // One row, grown as the big hand is, so that each button stays under its card.
  GameObject* holds = MakeObject(scene, root, "HoldButtons", {{0, kHoldButtonY}, {}});
  holds->SetPortraitGrowth(kBigHandGrowth);
  for (std::size_t p = 0; p < kHolds.size(); ++p) {
    const float x = kBigCardLeft + kBigCardStep * static_cast<float>(p);
    ui->Btn_Hold[p] = AddButton(scene, holds, ui, kHolds[p].first, kHolds[p].second,
                                {{x, 0}, {kPokerBigCard.x, 40}}, poker_text::kHold.In(english), 20);
    KeepStartInLanguage(ui->Btn_Hold[p]->FirstLabel(), {poker_text::kHeld, poker_text::kHold});
  }
  // Adding and removing a hand share a place beside the hand; one of them is shown.
  for (std::size_t k = 0; k < kAdds.size(); ++k) {
    const Rect place{{280, LayoutOf(static_cast<int>(k) + 1).centre.y}, {60, 50}};
    ui->Btn_CardAdd[k] =
        AddButton(scene, root, ui, kAdds[k].first, kAdds[k].second, place, "+", 28);
    ui->Btn_CardSub[k] =
        AddButton(scene, root, ui, kSubs[k].first, kSubs[k].second, place, "-", 28);
    ui->Btn_CardSub[k]->Object().SetActive(false);
  }
}

void BuildPlayButtons(Scene& scene, GameObject* root, Play5PK* ui, bool english) {
  ui->Btn_BetSub =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_BetSub", &Play5PK::Fun_Btn_BetSub,
                         {{-250, kBetRowY}, kRowButton}, kPokerCaptions.bet_sub, english, 20);
  ui->Btn_BetAdd =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_BetAdd", &Play5PK::Fun_Btn_BetAdd,
                         {{-130, kBetRowY}, kRowButton}, kPokerCaptions.bet_add, english, 20);
  ui->Btn_ReBet =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_ReBet", &Play5PK::Fun_Btn_ReBet,
                         {{-10, kBetRowY}, kRowButton}, kPokerCaptions.re_bet, english, 20);
  ui->Btn_Compare =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_Compare", &Play5PK::Fun_Btn_Compare,
                         {{110, kBetRowY}, kRowButton}, kPokerCaptions.compare, english, 20);
  ui->Btn_SCORE =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_SCORE", &Play5PK::Fun_Btn_SCORE,
                         {{230, kBetRowY}, kRowButton}, kPokerCaptions.score, english, 20);
  ui->Btn_OK = AddCaptionedButton(scene, root, ui, "Fun_Btn_OK", &Play5PK::Fun_Btn_OK,
                                  {{10, kDealRowY}, kRowButton}, kPokerCaptions.ok, english, 22);
  // DEAL and the draw share a place: one is hidden whenever the other is shown.
  const Rect deal{{200, kDealRowY}, {200, 56}};
  ui->Btn_DEAL = AddCaptionedButton(scene, root, ui, "Fun_Btn_DEAL", &Play5PK::Fun_Btn_DEAL, deal,
                                    kPokerCaptions.deal, english, 26);
  ui->Btn_CHANGE_DEAL =
      AddCaptionedButton(scene, root, ui, "Fun_Btn_CHANGE_DEAL", &Play5PK::Fun_Btn_CHANGE_DEAL,
                         deal, kPokerCaptions.draw, english, 26);
}

// Returns the help button, which the help panel binds.
Button* BuildTopBar(Scene& scene, GameObject* root, Play5PK* ui, bool english) {
  AddCaptionedButton(scene, root, ui, "Fun_Btn_GameExit", &Play5PK::Fun_Btn_GameExit,
                     {{-265, kTopBarY}, {100, 40}}, kPokerCaptions.exit, english, 20);
  AddCaptionedButton(scene, root, ui, "Get_FreeChip_TipEx", &Play5PK::Get_FreeChip_TipEx,
                     {{150, kTopBarY}, {130, 40}}, kPokerCaptions.free_credits, english, 20);
  ui->Sound_Tx = {Sprite{std::string(poker_path::kSound), 0},
                  Sprite{std::string(poker_path::kSound), 1}};
  ui->MyBTN_SoundOff = AddButton(scene, root, ui, "Fun_Btn_SoundOff", &Play5PK::Fun_Btn_SoundOff,
                                 {{270, kTopBarY}, {50, 50}}, "", 16, ui->Sound_Tx[0]);
  return AddHelpButton(scene, root, {{-140, kTopBarY}, {110, 40}}, ButtonSprite(), 20);
}

void BuildOverlays(Scene& scene, GameObject* root, Play5PK* ui, bool english, Button* help) {
  BuildHelpPanel(
      scene, root, kPokerDesign, [ui] { return Pk5HelpPages(ui->BaseRate); }, help);
  // The advert wait takes every press while it shows.
  Image* wait = MakeImage(scene, root, "WaitUI", {{0, 0}, kPokerScreenDesign},
                          {std::string(poker_path::kWaitPanel), 0});
  wait->Object().SetModal(true);
  KeepInLanguage(MakeLabel(scene, &wait->Object(), "Caption", {{0, 0}, {400, 60}},
                           kPokerCaptions.wait.In(english), 30),
                 kPokerCaptions.wait);
  wait->Object().SetActive(false);
  ui->WaitUI = &wait->Object();

  ui->CompareUI = MakeObject(scene, root, "CompareUI", {{0, 0}, {}});
  ui->CompareUI->SetActive(false);

  Cs_MsgTip* tip = BuildMessageDialog(scene, root, kPokerDesign);
  ui->Cs_Tip = tip;
  ui->Tip = tip != nullptr ? &tip->Object() : nullptr;
  // A Yes to a free-credit offer also starts the rewarded video it offered.
  Button* go =
      tip != nullptr && tip->Btn_GO != nullptr ? tip->Btn_GO->GetComponent<Button>() : nullptr;
  if (go != nullptr) {
    go->Bind(go->Handler(), [ui, tip] {
      ui->AcceptFreeCreditOffer();
      tip->MyBTN_GO();
    });
  }
}

// The clips are looked up by path, so RegisterPokerResources has to run before a screen is built.
void LoadClips(Scene& scene, Play5PK* ui) {
  const AudioClipLibrary& clips = scene.GetResources().clips;
  ui->Audio_Btn01 = clips.Load(poker_path::kClipBtn01);
  ui->Audio_Btn02 = clips.Load(poker_path::kClipBtn02);
  ui->Audio_Btn03 = clips.Load(poker_path::kClipBtn03);
  ui->Audio_Win = clips.Load(poker_path::kClipWin);
  ui->Audio_Lose = clips.Load(poker_path::kClipLose);
  ui->AddCoin = clips.Load(poker_path::kClipAddCoin);
  ui->OutCard = clips.Load(poker_path::kClipOutCard);
  ui->PlayMusic = clips.Load(poker_path::kClipPlayMusic);
}

}  // namespace

GameObject* BuildPlay5PKScreen(Scene& scene, PokerLanguage language) {
  const bool english = language == PokerLanguage::English;
  GameObject* root =
      MakeObject(scene, nullptr, "Play_5PK",
                 {{kPokerScreenDesign.x / 2, kPokerScreenDesign.y / 2}, kPokerScreenDesign});
  auto* ui = root->AddComponent<Play5PK>();
  MakeImage(scene, root, "Background", {{0, 0}, kPokerScreenDesign},
            {std::string(poker_path::kBackground), 0});
  BuildPaytable(scene, root, ui);
  BuildMoneyPanel(scene, root, ui, english);
  for (int hand = 0; hand < 5; ++hand) BuildHand(scene, root, ui, hand);
  BuildHandButtons(scene, root, ui, english);
  BuildPlayButtons(scene, root, ui, english);
  BuildPk5Coach(scene, root, ui);
  Button* help = BuildTopBar(scene, root, ui, english);
  LoadClips(scene, ui);
  BuildOverlays(scene, root, ui, english, help);
  return root;
}

}  // namespace pa
