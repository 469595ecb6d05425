#pragma once

#include <memory>

#include "engine/web/transfer.h"

// The one thread that moves the bytes of every HTTP request. It starts with the first. Main thread only.
namespace fenmo::TransferThread {

void Add(std::shared_ptr<Transfer> transfer);

// Has it look again for transfers that were cancelled or have room again.
void Wake();

// Drops every transfer and joins the thread.
void Stop();

}  // namespace fenmo::TransferThread
