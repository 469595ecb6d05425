#pragma once

#include <string>
#include <string_view>

// Small values that last from one run to the next, in "settings.dat" in the persistent data folder.
// Changes reach the disk at the end of their frame, in one step, so a kill never leaves half of them.
// A getter gives its fallback when the key is absent or holds another kind. Main thread only.
namespace fenmo::StoredSettings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes any changes now. A failure is raised, and the next change tries again.
void Save();

// Reads the file and has changes saved from then on. A damaged file is reported and counts as empty.
void Open();

}  // namespace fenmo::StoredSettings
