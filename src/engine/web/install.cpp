/*
 * Ties web requests to the frame loop, and at shutdown aborts them before their thread is joined.
 */
#include "engine/web/install.h"

#include "engine/scene/frame.h"
#include "engine/web/transfer_thread.h"
#include "engine/web/web_request.h"

namespace fenmo {

void InstallWeb() {
  FillFrameSlot(FrameSlot::Transfers, WebRequest::DeliverAll);
  AddShutdownStep([] {
    WebRequest::AbortAll();
    TransferThread::Stop();
  });
}

}  // namespace fenmo
