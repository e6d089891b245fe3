#pragma once

namespace pa {

class SettingsStore;

// Saves the store when what it holds differs from its file (a value written without a
// save), and leaves an up-to-date file alone, so closing the window loses nothing and
// writes nothing twice. True when the file holds the store's values afterwards.
bool SaveIfChanged(SettingsStore& store);

}  // namespace pa
