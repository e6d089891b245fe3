/*
 * Compares the objects noted this frame with those of the last one and turns the differences into
 * a few rects that do not touch. A frame runs Begin, Note for its objects, then Changed, which
 * moves the new entries into last_. Bounds and Grow work on those entries while the frame is
 * drawn, so they come after Changed.
 */
#include "sdl/redraw_regions.h"

namespace pa {
namespace {

// Past this many separate rects one drawing of their union is cheaper.
constexpr std::size_t kMostRects = 8;

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
  // Edges that just meet count: spans 0 to 10 and 10 to 15 touch, so neighbours merge.
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

void RedrawRegions::Begin() {
  now_.clear();
  changed_.clear();
}

void RedrawRegions::Note(std::uint64_t id, std::uint64_t hash, const SDL_Rect& rect) {
  const auto old = last_.find(id);
  if (old != last_.end() && old->second.hash == hash) {
    // Keeps the old bounds, not rect, since Grow may have widened them with ink.
    now_[id] = old->second;
    return;
  }
  if (old != last_.end()) Mark(old->second.bounds);
  Mark(rect);
  now_[id] = {hash, rect};
}

void RedrawRegions::Mark(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  SDL_Rect grown = rect;
  // Merge with every rect it touches, again while the merged rect touches more.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < changed_.size(); ++i) {
      if (Touch(changed_[i], grown)) {
        grown = Union(grown, changed_[i]);
        changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
  }
  changed_.push_back(grown);
}

std::vector<SDL_Rect> RedrawRegions::Changed(const SDL_Rect& whole) {
  for (const auto& [id, entry] : last_) {
    // An object that went is found only here, before the swap replaces the previous frame's
    // entries.
    if (!now_.contains(id)) Mark(entry.bounds);
  }
  last_.swap(now_);
  if (whole_ || changed_.size() > kMostRects) {
    whole_ = false;
    return {whole};
  }
  std::vector<SDL_Rect> rects;
  for (const SDL_Rect& r : changed_) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&r, &whole, &inside)) rects.push_back(inside);
  }
  return rects;
}

SDL_Rect RedrawRegions::Bounds(std::uint64_t id) const {
  const auto it = last_.find(id);
  return it == last_.end() ? SDL_Rect{0, 0, 0, 0} : it->second.bounds;
}

void RedrawRegions::Grow(std::uint64_t id, const SDL_Rect& ink) {
  const auto it = last_.find(id);
  if (it != last_.end() && ink.w > 0 && ink.h > 0)
    it->second.bounds = Union(it->second.bounds, ink);
}

}  // namespace pa
