/*
 * Registers the compare game's two templates and its own sprite sheets under their resource paths.
 * Both templates come from BuildCompareUI, whose flag picks the English or Chinese captions.
 */
#include "poker/compare_content.h"

#include <string>
#include <utility>

#include "platform/resources.h"
#include "poker/compare_template.h"
#include "poker/poker_paths.h"

namespace pa {

void RegisterCompareResources(Resources& resources) {
  resources.templates.AddPart(std::string(poker_path::kCompareEn),
                              [](Scene& scene) { return BuildCompareUI(scene, true); });
  resources.templates.AddPart(std::string(poker_path::kCompareTw),
                              [](Scene& scene) { return BuildCompareUI(scene, false); });
  // The number is how many pictures the sheet is registered with; the panel and the hint are
  // single pictures.
  const std::pair<std::string_view, int> kSheets[] = {
      {kCompareButtonsSheet, kCompareButtonPictures},
      {kComparePanelSprite, 1},
      {kCompareHintSprite, 1},
  };
  for (const auto& [path, count] : kSheets) resources.sprites.Register(std::string(path), count);
}

}  // namespace pa
