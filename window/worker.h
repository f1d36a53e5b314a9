// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Long work (the solver's) away from the game's thread: one job at a time on a single worker
// thread. The job gets its own cancel flag and never touches the game's state; what it returns
// is run on the game's thread by the pump. Where the backend asks for it, the job runs on the
// game's thread at once instead and its result is handed over a set time later on the game's
// clock, so a run stays the same from one time to the next.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

class Worker {
 public:
  using Delivery = std::function<void()>;
  using Job = std::function<Delivery(const std::atomic<bool>& cancel)>;

  // `wake` is called on the worker's thread when an answer is ready, to end the pump's wait.
  explicit Worker(std::function<void()> wake) : wake_up_(std::move(wake)) {}
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Drops the job under way and starts `job`. With `inline_micros` it runs here and now, and
  // its result is due that long after `now`.
  void Start(Job job, std::optional<int64_t> inline_micros, int64_t now);
  // Drops the job under way: it is told to stop, and its result is never delivered.
  void Cancel();
  // A job was started and its result is neither delivered nor dropped yet.
  bool busy() const { return wanted_ != 0; }
  // When the first answer in the queue is due, if there is one.
  std::optional<int64_t> NextDue();
  // Runs the result of the wanted job if it is there and due; on the game's thread.
  void Deliver(int64_t now);

 private:
  struct Queued {
    uint64_t id;
    Job job;
    std::shared_ptr<std::atomic<bool>> cancel;
  };
  struct Done {
    uint64_t id;
    int64_t due;
    Delivery delivery;
  };
  void Run();

  std::function<void()> wake_up_;
  uint64_t last_id_ = 0, wanted_ = 0;  // the game's thread only

  std::mutex mutex_;  // guards what follows
  std::condition_variable wake_;
  std::optional<Queued> queued_;
  std::shared_ptr<std::atomic<bool>> running_cancel_;
  std::deque<Done> done_;
  bool stopping_ = false;
  std::thread thread_;  // started with the first job that needs it
};
