#include "host/assert_dialog.h"

#include <algorithm>
#include <mutex>

#include "engine/core/threads.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

// Texts that have been acknowledged stay until the last one has, so that a repeating error shows once.
class TextQueue {
 public:
  bool Add(std::string text) {
    std::lock_guard lock(lock_);
    if (std::ranges::find(m_txtArray_, text) != m_txtArray_.end()) return false;
    m_txtArray_.push_back(std::move(text));
    return true;
  }

  // Nothing while the window is hidden.
  std::optional<std::string> OnDisplay() {
    std::lock_guard lock(lock_);
    if (m_txtArray_.empty()) return std::nullopt;
    return m_txtArray_[m_txtIdx_];
  }

  // Whether another text follows.
  bool Acknowledge() {
    std::lock_guard lock(lock_);
    if (++m_txtIdx_ < m_txtArray_.size()) return true;
    m_txtArray_.clear();
    m_txtIdx_ = 0;
    return false;
  }

 private:
  std::mutex lock_;
  std::vector<std::string> m_txtArray_;
  size_t m_txtIdx_ = 0;
};

TextQueue queue;
Handle<AssertDialog> instance;

void EnsureDialog() {
  if (instance) return;
  SceneObject& object = SceneObject::Create("AssetDialog");
  object.KeepAcrossScenes();
  instance = object.AddComponent<AssertDialog>();
}

}  // namespace

void AssertDialog::AssertMessageBox(std::string text) {
  if (queue.Add(std::move(text))) OnMainThread() ? EnsureDialog() : PostToMainThread(EnsureDialog);
}

bool AssertDialog::HasText() { return queue.OnDisplay().has_value(); }

void AssertDialog::OnStart() {
  m_wndWidth_ = Screen().width / 2;
  m_wndHeight_ = Screen().height / 2;
  style_ = {.fontSize = 26, .background = textbg};
  styleContent_ = {.fontSize = 26, .textColor = {1, 0, 0, 1}};
}

void AssertDialog::OnGui() {
  if (!m_windowRect_) {
    ScreenSize screen = Screen();
    bool started = m_wndWidth_ > 0;
    if (!started || screen.height >= screen.width) return;
    Vector2 corner((screen.width - m_wndWidth_) / 2, (screen.height - m_wndHeight_) / 2);
    m_windowRect_ = {corner.x, corner.y, static_cast<float>(m_wndWidth_), static_cast<float>(m_wndHeight_)};
  }
  if (std::optional<std::string> text = queue.OnDisplay()) {
    Gui::Window(*m_windowRect_, "Assert", style_, [&] { ShowText(*text); });
  }
}

void AssertDialog::ShowText(const std::string& text) {
  Vector2 size = m_windowRect_->Size();
  Gui::ScrollingLabel({5, 35, size.x - 20, size.y - 90}, text, styleContent_, scrollPosition_);
  if (Gui::Button({0, size.y - 50, size.x, 50}, "OK", style_) && !queue.Acknowledge()) scrollPosition_ = {};
}

}  // namespace fenmo
