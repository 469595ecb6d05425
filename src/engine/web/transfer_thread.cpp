/*
 * Owns the thread that drives all exchanges through one libcurl multi handle. Add queues a
 * transfer under a lock and wakes the thread, which turns it into a CurlExchange. Each round then
 * tends the exchanges, moves bytes, finishes what libcurl reports as done, and sleeps until there
 * is activity, a wake-up or a time-out.
 */
#include "engine/web/transfer_thread.h"

#include <signal.h>

#include <list>
#include <thread>

#include "engine/web/curl_exchange.h"

namespace fenmo::TransferThread {
namespace {

class Mover {
 public:
  Mover() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }

  ~Mover() {
    // The flag precedes the wake-up, so that the woken loop sees it. Joining precedes the cleanup,
    // because the exchanges leave `multi_` as Run returns.
    stopping_ = true;
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<Transfer> transfer) {
    std::lock_guard lock(lock_);
    added_.push_back(std::move(transfer));
    // A wake-up sent while the thread is busy is not lost: it makes the next poll return at once.
    Wake();
  }

  void Wake() { curl_multi_wakeup(multi_); }

 private:
  // How often stalls are looked for, and how long an idle thread sleeps unless it is woken.
  static constexpr int busyPollMs = 100;
  static constexpr int idlePollMs = 3'600'000;

  void Run() {
    // The TLS library writes to sockets without asking to be spared this signal.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    // A list, since libcurl holds the address of each exchange.
    std::list<CurlExchange> exchanges;
    while (!stopping_) {
      for (auto& transfer : TakeAdded()) exchanges.emplace_back(multi_, std::move(transfer));
      for (CurlExchange& exchange : exchanges) exchange.Tend();
      exchanges.remove_if(std::mem_fn(&CurlExchange::IsOver));
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (CURLMsg* done = curl_multi_info_read(multi_, &count)) {
        for (CurlExchange& exchange : exchanges) {
          if (exchange.EasyHandle() == done->easy_handle) exchange.Finish(done->data.result);
        }
      }
      // Only after the loop, as removing a handle from `multi_` invalidates the messages about it.
      exchanges.remove_if(std::mem_fn(&CurlExchange::IsOver));
      curl_multi_poll(multi_, nullptr, 0, exchanges.empty() ? idlePollMs : busyPollMs, nullptr);
    }
  }

  std::vector<std::shared_ptr<Transfer>> TakeAdded() {
    std::lock_guard lock(lock_);
    return std::exchange(added_, {});
  }

  CURLM* multi_;
  std::mutex lock_;
  std::vector<std::shared_ptr<Transfer>> added_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

std::optional<Mover> mover;

}  // namespace

void Add(std::shared_ptr<Transfer> transfer) {
  // Started by the first transfer, and again by one added after Stop.
  if (!mover) mover.emplace();
  mover->Add(std::move(transfer));
}

void Wake() {
  if (mover) mover->Wake();
}

void Stop() { mover.reset(); }

}  // namespace fenmo::TransferThread
