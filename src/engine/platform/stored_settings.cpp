/*
 * Holds the settings in a map in memory, which the getters and setters work on, and tracks in
 * `changed` whether it has to be written. Open loads the file and registers SaveOrReport for each
 * frame and for shutdown, so the platform's paths must be set before it. Save and Parse are two
 * halves of one format and must change together.
 */
#include "engine/platform/stored_settings.h"

#include <utility>
#include <variant>

#include "base/binary_io.h"
#include "base/error.h"
#include "base/strings.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/frame.h"

namespace fenmo::StoredSettings {
namespace {

// On disk: an int32 count, then for each entry its key, its alternative's index as a byte and its value.
// Keys and strings are an int32 length and that many bytes, which need not be text.
using Value = std::variant<int, float, std::string>;

StringMap<Value> values;
bool changed = false;

fs::path Path() { return Platform().persistentDataPath / "settings.dat"; }

Bytes ReadSized(BinaryReader& reader) { return Bytes(reader.ReadBytes(reader.ReadCount(1))); }

void Write(BinaryWriter& writer, auto number) { writer.Write(number); }

void Write(BinaryWriter& writer, const std::string& bytes) {
  writer.Write<int32_t>(bytes.size());
  writer.WriteBytes(bytes);
}

// Fills a map of its own, so an error halfway leaves `values` as they were.
StringMap<Value> Parse(ByteView bytes) {
  StringMap<Value> parsed;
  BinaryReader reader(bytes);
  for (size_t left = reader.ReadCount(1); left > 0; --left) {
    // A key that occurs twice keeps its later value.
    Value& value = parsed[ReadSized(reader)];
    // The cases are the positions of the alternatives in Value, as Save writes them with index().
    // Reordering the alternatives would misread existing files, and a new one needs a case here.
    switch (reader.Read<uint8_t>()) {
      case 0:
        value = reader.Read<int>();
        break;
      case 1:
        value = reader.Read<float>();
        break;
      case 2:
        value = ReadSized(reader);
        break;
      default:
        throw Error("a value is of an unknown kind");
    }
  }
  return parsed;
}

// Nothing is converted: a key set with SetInt gives GetFloat its fallback.
template <class T>
T Get(std::string_view key, T fallback) {
  auto entry = values.find(key);
  const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
  auto [entry, added] = values.try_emplace(std::string(key), value);
  // try_emplace leaves an existing entry alone, so the exchange can compare the old value with the
  // new. Setting an equal value again causes no write, but the int 1 and the float 1 count as
  // different.
  changed |= added || std::exchange(entry->second, value) != value;
}

void SaveOrReport() {
  try {
    Save();
  } catch (const Error& error) {
    LogError("the stored settings were not saved: {}", error.what());
  }
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return values.contains(key); }
void DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

void Save() {
  // The flag is cleared before the write, so a failing disk is not tried again every frame, only
  // after the next change.
  if (!std::exchange(changed, false)) return;
  BinaryWriter writer;
  writer.Write<int32_t>(values.size());
  for (const auto& [key, value] : values) {
    Write(writer, key);
    writer.Write<uint8_t>(value.index());
    std::visit([&](const auto& held) { Write(writer, held); }, value);
  }
  ReplaceFile(Path(), writer.Written());
}

void Open() {
  try {
    if (FileExists(Path())) values = Parse(ReadFile(Path()));
  } catch (const Error& error) {
    LogError("{} is damaged, so the stored settings start empty: {}", Path().string(), error.what());
  }
  // Reached after a damaged file too. That file stays on disk until the first change replaces it.
  FillFrameSlot(FrameSlot::StoredSettings, SaveOrReport);
  AddShutdownStep(SaveOrReport);
}

}  // namespace fenmo::StoredSettings
