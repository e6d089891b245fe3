#pragma once

// A simulated figure with its 95 % interval, as the workbench's JSON output writes it.
#include <nlohmann/json.hpp>

#include "odds/batch_means.h"

namespace pa::cli {

inline nlohmann::ordered_json IntervalJson(const odds::Interval& interval) {
  return {{"mean", interval.mean}, {"low95", interval.low}, {"high95", interval.high}};
}

}  // namespace pa::cli
