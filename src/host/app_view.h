#pragma once

#include "host/base.h"

namespace fenmo {

// Keeps the text of the latest update message.
class AppView final : public View {
 public:
  std::string message;

  void OnCreate() override {
    RegisterMessage(*this, {NotiConst::UPDATE_MESSAGE, NotiConst::UPDATE_EXTRACT, NotiConst::UPDATE_DOWNLOAD,
                            NotiConst::UPDATE_PROGRESS});
  }

  void OnMessage(IMessage& received) override { message = BodyText(received.Body()); }
};

}  // namespace fenmo
