#pragma once
// ObservableUtils::ConnectPref ties an ObservableData<T> to one key of the preference store: the
// stored value is loaded into the observable once, and from then on every change is written back.
//
//   T        read                                        written on every change
//   bool     stored int (default 1/0) > 0                int 1 or 0
//   int      stored int, the default when absent         int
//   float    stored float, the default when absent       float
//   string   stored text, the default when absent        text
//   other    the key's text read as JSON (declared       JSON text
//            fields, vectors, colours, ...), else the
//            default
//
// Loading writes the observable's Value (so its earlier listeners hear it only when it differs).
// The write-back listener replays at once, so after ConnectPref the key always exists, holding the
// default if nothing was stored. The key is used as given. Nothing is flushed: the code that changes
// the value saves the store when it must. A stored value that does not read as a T (bad JSON, or not
// text) is first kept under a backup key (PlayerPrefs::KeepUnreadable, with a warning); then the
// default is used and written back.
//
// Connect each observable once; the write-back listener lasts as long as the observable.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Json.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableBase.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

class ObservableUtils {
 public:
  template <class T>
  static void ConnectPref(ObservableData<T>& observable, std::string key, const std::type_identity_t<T>& defaultValue) {
    using engine::PlayerPrefs;
    if constexpr (std::is_same_v<T, bool>) {
      observable.SetValue(PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) > 0);
      observable.AddListener([key](const bool& value) { PlayerPrefs::SetInt(key, value ? 1 : 0); });
    } else if constexpr (std::is_same_v<T, int32_t>) {
      observable.SetValue(PlayerPrefs::GetInt(key, defaultValue));
      observable.AddListener([key](const int32_t& value) { PlayerPrefs::SetInt(key, value); });
    } else if constexpr (std::is_same_v<T, float>) {
      observable.SetValue(PlayerPrefs::GetFloat(key, defaultValue));
      observable.AddListener([key](const float& value) { PlayerPrefs::SetFloat(key, value); });
    } else if constexpr (std::is_same_v<T, std::string>) {
      observable.SetValue(PlayerPrefs::GetString(key, defaultValue));
      observable.AddListener([key](const std::string& value) { PlayerPrefs::SetString(key, value); });
    } else {
      static_assert(engine::Serializable<T>, "ConnectPref stores other types as JSON: T needs a FieldCodec");
      T loaded = defaultValue;
      if (const std::optional<engine::PrefsValue> stored = PlayerPrefs::Get(key)) {
        const std::string* text = std::get_if<std::string>(&*stored);
        std::string error;
        if (!text) error = std::string("it holds ") + engine::PrefsTypeName(*stored) + ", not text";
        if (!text || !ReadJson(*text, loaded, error)) {
          PlayerPrefs::KeepUnreadable(key, ObservableTypeName<T>(), error);
          loaded = defaultValue;
        }
      }
      observable.SetValue(std::move(loaded));
      observable.AddListener([key](const T& value) { PlayerPrefs::SetString(key, WriteJson(value)); });
    }
  }

 private:
  template <class T>
  static std::string WriteJson(const T& value) {
    engine::JsonWriter writer;
    engine::FieldCodec<T>::Write(writer, value);
    return writer.TakeText();
  }

  template <class T>
  static bool ReadJson(const std::string& text, T& out, std::string& error) {
    engine::Result<engine::JsonDocument> document = engine::JsonDocument::Parse(text);
    if (!document) {
      error = document.Error();
      return false;
    }
    engine::ReadContext ctx;
    if (!engine::FieldCodec<T>::Read(document.Value().Root(), out, ctx)) {
      error = ctx.Error().ToString();
      return false;
    }
    return true;
  }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
