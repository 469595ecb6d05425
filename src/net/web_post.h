#pragma once

#include <map>

#include "engine/scene/component.h"

namespace fenmo {

// Posts numbered telemetry points to the web host. A point that cannot be delivered is logged and dropped.
class WebPost final : public Component {
 public:
  // Made at first use, on an object of its own that survives scene loads. That also fixes the endpoint.
  static WebPost& Instance();

  // `onComplete`, which may be empty, runs after every outcome; at once when telemetry is switched off.
  void Post(int ntype, std::function<void()> onComplete);
  // A shorter point, which is not counted and is sent even when telemetry is switched off.
  Routine CorPost(int ntype);

 private:
  Routine Deliver(int ntype, std::function<void()> onComplete);
  void ReadReply(const std::string& reply, int ntype, const std::string& param);

  static inline Handle<WebPost> instance;
  // By type: one more than the points that the service has accepted.
  std::map<int, int> countdic;
};

namespace Util {

inline void GameDot(int type) { WebPost::Instance().Post(type, nullptr); }
inline void GameDotWithCB(int type, std::function<void()> onComplete) {
  WebPost::Instance().Post(type, std::move(onComplete));
}
inline Routine CorGameDot(int type) { return WebPost::Instance().CorPost(type); }

}  // namespace Util
}  // namespace fenmo
