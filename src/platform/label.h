#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/text_layout.h"
#include "platform/ui_mesh.h"

namespace pa {

// A text label. Its mesh (one quad per visible character, laid out in its object's rect)
// is rebuilt on demand after the text, colour, font size or alignment changed; every
// component of the object that implements MeshModifier then rewrites it, in the order they
// were added.
class Label final : public Component {
 public:
  explicit Label(std::string text = "", int font_size = 24)
      : text_(std::move(text)), font_size_(font_size) {}
  ~Label() override;
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;
  std::string_view TypeName() const override { return "Label"; }

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  // Changes the alpha only, keeping red, green and blue.
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
  int FontSize() const { return font_size_; }
  void SetFontSize(int size);
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign align);
  // A text too wide for its box is first drawn narrower, down to this share of its width,
  // and only then smaller (1: smaller at once). Names in narrow slots keep their height so.
  float NarrowestShare() const { return narrowest_share_; }
  void SetNarrowestShare(float share) { narrowest_share_ = share; }

  // Credits, bets and wins: drawn with their whole numbers in groups of three ("1,067")
  // on every screen alike, while Text() keeps the form the screen set, as dumps show it.
  void SetGroupsDigits(bool on);
  bool GroupsDigits() const { return groups_digits_; }
  // What is drawn: the text, its numbers grouped when the label groups digits.
  std::string DrawnText() const;

  // The component field this label fills ("Txt_MyCoin", or "Txt_Bet[3]" for entry 3 of an
  // array): the driver's dump lists the active labels of the screen under it. Labels
  // without a field name are decoration and are left out.
  const std::string& Field() const { return field_; }
  void SetField(std::string name) { field_ = std::move(name); }
  void SetField(const std::string& array_name, int index) {
    field_ = array_name + "[" + std::to_string(index) + "]";
  }

  // Labels drawn at one common size, the largest at which every one of them fits its box,
  // so a row of names looks even. A label leaves its group when it is destroyed.
  static void ShareOneSize(const std::vector<Label*>& labels);
  // The labels this one shares its size with, itself among them (empty: none).
  const std::vector<Label*>& SizeGroup() const;

  // The current mesh, rebuilt first when something changed since the last build (also the
  // object's size, or a call to MarkMeshDirty after a modifier's settings changed).
  const std::vector<UiVertex>& Mesh();
  void MarkMeshDirty() { dirty_ = true; }

 private:
  void Rebuild();

  std::string text_;
  int font_size_;
  float narrowest_share_ = 1;
  Color color_;
  TextAlign align_;
  bool groups_digits_ = false;
  std::string field_;
  std::vector<UiVertex> mesh_;
  Vec2 built_size_;
  bool dirty_ = true;
  std::shared_ptr<std::vector<Label*>> size_group_;
};

}  // namespace pa
