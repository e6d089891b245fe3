/*
 * Fits the machine's own names to its number of result kinds: missing ones are filled in, surplus
 * ones cut.
 */
#include "shell/machine_descriptor.h"

namespace pa {

std::vector<std::string> KindNames(const MachineDescriptor& machine) {
  const std::size_t count = machine.statistics != nullptr ? machine.statistics->kind_count : 0;
  std::vector<std::string> names;
  if (machine.kind_names) names = machine.kind_names();
  // With 3 kinds and one name given, this adds "#2" and "#3".
  for (std::size_t k = names.size(); k < count; ++k) {
    std::string name(1, '#');  // appended, not added: GCC 12 warns wrongly on "#" + text
    name += std::to_string(k + 1);
    names.push_back(std::move(name));
  }
  names.resize(count);
  return names;
}

}  // namespace pa
