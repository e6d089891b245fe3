/*
 * Lists the setting entries and steps one when its button is pressed. A press loads the settings,
 * changes and saves them, applies language and volume, then fills the labels again from the store,
 * so the page holds no settings of its own.
 */
#include "shell/cs_settings_page.h"

#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "shell/gs_data.h"
#include "shell/language_rule.h"
#include "shell/player_settings.h"
#include "shell/setting_entries.h"
#include "shell/settings_texts.h"

namespace pa {
namespace {

void SetText(Label* label, const std::string& text) {
  // A label that already holds the text is left untouched.
  if (label != nullptr && label->Text() != text) label->SetText(text);
}

}  // namespace

void Cs_SettingsPage::BTN_Settings() {
  Object().SetActive(true);
  Show();
}

void Cs_SettingsPage::BTN_SettingsClose() { Object().SetActive(false); }

void Cs_SettingsPage::StepEntry(std::size_t entry) {
  const auto entries = SettingEntries();
  // An index past the entries returns before anything is loaded or saved.
  if (entry >= entries.size()) return;
  PlayerSettings settings = PlayerSettings::Load();
  entries[entry].step(settings);
  settings.Save();
  // Must be read before ApplyTextLanguage, or the comparison below could not notice a change.
  const std::int32_t language_before = GsData::Get().LanguageMode;
  ApplyTextLanguage();
  GetScene().Audio().SetVolume(settings.MixVolume());
  Show();
  if (GsData::Get().LanguageMode != language_before && OnLanguageChanged) OnLanguageChanged();
}

void Cs_SettingsPage::Show() {
  const PlayerSettings settings = PlayerSettings::Load();
  const auto entries = SettingEntries();
  SetText(Txt_SettingsTitle, settings_text::kTitle.Get());
  SetText(Txt_SettingsClose, settings_text::kClose.Get());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Names and values are bounded separately, so an entry without a label is skipped.
    if (i < Txt_SettingNames.size()) SetText(Txt_SettingNames[i], entries[i].name.Get());
    if (i < Txt_SettingValues.size()) SetText(Txt_SettingValues[i], entries[i].value(settings));
  }
}

}  // namespace pa
