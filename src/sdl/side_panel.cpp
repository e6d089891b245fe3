/*
 * Draws the panel in three stages: Place scales and centres a plate in the strip, Build turns the
 * content into labels in the plate's own units, and Draw fills the plate and lit bars and paints
 * the labels over them. The plate's space has its origin at the centre with y upwards, and a
 * ViewMapping carries it to window pixels. The labels depend on the content alone, so a resized
 * strip reuses them.
 */
#include "sdl/side_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/label.h"
#include "platform/text_layout.h"
#include "platform/ui_factory.h"
#include "sdl/draw_log.h"
#include "sdl/scene_fingerprint.h"
#include "sdl/text_painter.h"

namespace pa {
namespace {

// The plate's design space, in the help panel's proportions.
constexpr float kPlateWidth = 340;
constexpr float kPadding = 14;
constexpr float kTextWidth = kPlateWidth - 2 * kPadding;
constexpr float kTitlePitch = 36;
constexpr float kRowPitch = 22;
constexpr float kColumnGap = 12;
constexpr int kTitleFont = 18;
constexpr int kCellFont = 15;
// Of the strip, so the plate keeps clear of the view and the window's edges.
constexpr float kStripShare = 0.9f;
// Larger than this it would outshout the game; smaller than this, window pixels of a line's
// text, it is not worth reading.
constexpr float kMostScale = 2.0f;
// With cell text of 15 units this asks for a scale of at least 0.6, which takes a strip about 227
// pixels wide.
constexpr float kLeastCellPixels = 9.0f;

constexpr SDL_Color kPlate{0, 0, 0, 150};
constexpr SDL_Color kLitBar{242, 153, 13, 191};  // the machine's own lit-row colour
constexpr Color kTitleColor{1.0f, 0.85f, 0.3f, 1.0f};

// How wide a text lays out at the lines' font size, in the plate's units.
float LaidOutWidth(const std::string& text) {
  const std::vector<UiVertex> mesh = LayOutText(text, kCellFont, {}, {kTextWidth, kRowPitch}, {});
  if (mesh.empty()) return 0;
  const auto [least, most] = std::minmax_element(
      mesh.begin(), mesh.end(),
      [](const UiVertex& a, const UiVertex& b) { return a.position.x < b.position.x; });
  return most->position.x - least->position.x;
}

// Each column in proportion to its widest cell (a sentence, alone on its line, takes the
// whole width and counts for none), so no column's texts need drawing smaller while another
// has room to spare.
ColumnStops StopsFor(const SideContent& content) {
  std::array<float, 3> need{};
  for (const SideRow& row : content.rows) {
    if (row.cells[1].empty() && row.cells[2].empty()) continue;
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
      need[column] = std::max(need[column], LaidOutWidth(row.cells[column]));
    }
  }
  const float total = need[0] + need[1] + need[2];
  // With no cells to measure, the share below would divide by zero, so the stock stops stand in.
  if (total <= 0) return kHelpColumnStops;
  // Two gaps come off the 312 units first, leaving 288 for the texts. Widths of 100, 50 and 50
  // give a share of 1.44, so the columns start at 0, 156 and 240, returned as 0, 0.5 and about
  // 0.77 of the text width.
  const float share = (kTextWidth - 2 * kColumnGap) / total;
  const float second = need[0] * share + kColumnGap;
  const float third = second + need[1] * share + kColumnGap;
  return {0.0f, second / kTextWidth, third / kTextWidth};
}

float PlateHeight(const SideContent& content) {
  return 2 * kPadding + kTitlePitch + kRowPitch * static_cast<float>(content.rows.size());
}

float RowCentre(float plate_height, std::size_t row) {
  // Counts down from the plate's top edge, half its height above the origin. With five rows the
  // plate is 174 high, so row 0 is centred at 87 - 14 - 36 - 11 = 26 and row 1 at 4.
  return plate_height / 2 - kPadding - kTitlePitch - kRowPitch * (static_cast<float>(row) + 0.5f);
}

SDL_FRect WindowRect(const ViewMapping& m, const Rect& design) {
  const Vec2 top_left = m.ToWindow({design.Left(), design.Top()});
  return {top_left.x, top_left.y, design.size.x * m.scale, design.size.y * m.scale};
}

void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color, DrawLog* log) {
  if (log != nullptr) log->pictures.push_back({"", rect, log->Next()});
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(renderer, &rect);
}

}  // namespace

SDL_Rect SidePanel::Strip(const ViewMapping& view, int usable_height) {
  const int width = static_cast<int>(std::floor(view.left));
  if (width <= 0 || usable_height <= 0) return {0, 0, 0, 0};
  return {0, 0, width, usable_height};
}

std::optional<ViewMapping> SidePanel::Place(const SideContent& content, const SDL_Rect& strip) {
  if (content.Empty() || strip.w <= 0 || strip.h <= 0) return std::nullopt;
  const float height = PlateHeight(content);
  // The tightest of width, height and the upper limit wins. A strip 300 pixels wide and tall
  // enough gives 300 * 0.9 / 340, about 0.79, so cell text comes to about 11.9 pixels and the
  // plate is shown.
  const float scale = std::min({static_cast<float>(strip.w) * kStripShare / kPlateWidth,
                                static_cast<float>(strip.h) * kStripShare / height, kMostScale});
  if (static_cast<float>(kCellFont) * scale < kLeastCellPixels) return std::nullopt;
  ViewMapping m;
  m.view = {{0, 0}, {kPlateWidth, height}};
  m.scale = scale;
  m.left = std::round(static_cast<float>(strip.x) +
                      (static_cast<float>(strip.w) - kPlateWidth * scale) / 2);
  m.top =
      std::round(static_cast<float>(strip.y) + (static_cast<float>(strip.h) - height * scale) / 2);
  return m;
}

std::uint64_t SidePanel::Fingerprint(const SideContent& content) {
  pa::Fingerprint f;
  f.AddBytes(content.title.data(), content.title.size());
  for (const SideRow& row : content.rows) {
    // Each cell's length goes in ahead of its bytes, so that "ab", "c" and "a", "bc" do not feed
    // in the same data.
    for (const std::string& cell : row.cells) f.Add(cell.size()).AddBytes(cell.data(), cell.size());
    f.Add(row.lit);
  }
  return f.Value();
}

bool SidePanel::Changed(const SideContent& content, const SDL_Rect& strip) const {
  return !drawn_ || *drawn_ != content || !SDL_RectEquals(&strip_, &strip);
}

void SidePanel::Build(const SideContent& content, float plate_height) {
  // The labels are made in this scene, so the old pointers must go when it is replaced.
  texts_ = std::make_unique<Scene>();
  labels_.clear();
  const auto add = [&](Rect rect, const std::string& text, int font, TextAlign align, Color color) {
    Label* label = MakeLabel(*texts_, nullptr, "SideText", rect, text, font);
    label->SetAlignment(align);
    label->SetColor(color);
    labels_.push_back(label);
  };
  add({{0, plate_height / 2 - kPadding - kTitlePitch / 2}, {kTextWidth, kTitlePitch}},
      content.title, kTitleFont, {}, kTitleColor);
  const ColumnStops stops = StopsFor(content);
  for (std::size_t row = 0; row < content.rows.size(); ++row) {
    const std::array<std::string, 3>& cells = content.rows[row].cells;
    for (std::size_t column = 0; column < cells.size(); ++column) {
      if (cells[column].empty()) continue;
      const CellSpan span = HelpCellSpan(cells, column, stops);
      const float width = (span.end - span.start) * kTextWidth;
      // Rectangles are given by their centre: a span from 0.5 to 0.75 is 78 wide and centred at
      // -156 + 156 + 39 = 39.
      add({{-kTextWidth / 2 + span.start * kTextWidth + width / 2, RowCentre(plate_height, row)},
           {width, kRowPitch}},
          cells[column], kCellFont, {HorizontalAlign::Left, VerticalAlign::Middle}, {});
    }
  }
  built_ = content;
}

void SidePanel::Draw(const SideContent& content, const SDL_Rect& strip, SDL_Renderer* renderer,
                     TextPainter& text, DrawLog* log) {
  // Kept even when nothing can be placed, so Changed stays false for an empty or too small panel
  // until the content or the strip differs.
  drawn_ = content;
  strip_ = strip;
  const std::optional<ViewMapping> place = Place(content, strip);
  if (!place) return;
  const float height = place->view.size.y;
  // The plate's height follows from the row count, so comparing contents is enough; a new strip
  // only changes the mapping.
  if (built_ != content) Build(content, height);
  SDL_RenderSetClipRect(renderer, &strip);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  Fill(renderer, WindowRect(*place, place->view), kPlate, log);
  for (std::size_t row = 0; row < content.rows.size(); ++row) {
    if (!content.rows[row].lit) continue;
    Fill(renderer,
         WindowRect(*place, {{0, RowCentre(height, row)}, {kPlateWidth - kPadding, kRowPitch}}),
         kLitBar, log);
  }
  for (Label* label : labels_) text.DrawLabel(*label, *place);
}

}  // namespace pa
