// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worker.h"

#include <utility>
#include <vector>

// Runs one job at a time, either here at once or on a worker thread started with the first job
// that needs it, and passes results back through a locked queue that Deliver drains on the game's
// thread. Each Start takes a new id into wanted_, and Cancel and delivery set it to zero, so a
// result whose id no longer matches is thrown away. The thread runs the job with the lock
// released, holding the job's own cancel flag, then queues its result and calls the wake function.
// Destruction flags any running job and joins the thread.
Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (running_cancel_) *running_cancel_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void Worker::Start(Job job, std::optional<int64_t> inline_micros, int64_t now) {
  Cancel();
  wanted_ = ++last_id_;
  if (inline_micros) {
    const std::atomic<bool> never_cancelled{false};
    Delivery delivery = job(never_cancelled);
    std::lock_guard lock(mutex_);
    // The inline result goes through the same queue, due `inline_micros` after `now`, so NextDue
    // and Deliver treat it like a threaded one.
    done_.push_back({wanted_, now + *inline_micros, std::move(delivery)});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queued_ = Queued{wanted_, std::move(job), std::make_shared<std::atomic<bool>>(false)};
  }
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  wake_.notify_one();
}

void Worker::Cancel() {
  wanted_ = 0;
  std::lock_guard lock(mutex_);
  queued_.reset();
  if (running_cancel_) *running_cancel_ = true;
}

std::optional<int64_t> Worker::NextDue() {
  std::lock_guard lock(mutex_);
  if (done_.empty()) return std::nullopt;
  return done_.front().due;
}

void Worker::Deliver(int64_t now) {
  std::vector<Done> due;
  {
    std::lock_guard lock(mutex_);
    while (!done_.empty() && done_.front().due <= now) {
      due.push_back(std::move(done_.front()));
      done_.pop_front();
    }
  }
  for (Done& d : due) {
    if (d.id != wanted_) continue;  // dropped meanwhile
    wanted_ = 0;
    d.delivery();
  }
}

void Worker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || queued_; });
    if (stopping_) return;
    Queued q = std::move(*queued_);
    queued_.reset();
    running_cancel_ = q.cancel;
    lock.unlock();
    Delivery delivery = q.job(*q.cancel);
    lock.lock();
    running_cancel_.reset();
    // A due of 0 makes the result ready at the next Deliver, whatever its `now`.
    done_.push_back({q.id, 0, std::move(delivery)});
    lock.unlock();
    if (wake_up_) wake_up_();
    lock.lock();
  }
}
