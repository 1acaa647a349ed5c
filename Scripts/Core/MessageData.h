#pragma once
// The title and button text of one result window.
#include <string>

namespace Scripts::Core {

class MessageData {
 public:
  MessageData() = default;
  MessageData(std::string title, std::string buttonText) : _title(std::move(title)), _buttonText(std::move(buttonText)) {}

  const std::string& Title() const { return _title; }
  const std::string& ButtonText() const { return _buttonText; }

  template <class V>
  void Fields(V& v) {
    v("_title", _title);
    v("_buttonText", _buttonText);
  }

 private:
  std::string _title;
  std::string _buttonText;
};

}  // namespace Scripts::Core
