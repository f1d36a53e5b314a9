// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Bounds both the polling in DeliverUntil and the long job's own wait, so a worker that never
// finishes or never says stop makes a test fail after about ten seconds rather than hang.
constexpr auto kPatience = std::chrono::seconds(10);

// Delivers until `done` or the patience runs out, as the pump would.
template <class Done>
bool DeliverUntil(Worker& worker, Done done) {
  // Checks `done` once more after the loop, so a condition met by the last Deliver still counts as
  // success even when the time ran out just then.
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!done() && std::chrono::steady_clock::now() < until) {
    // The jobs these loops wait for are all started at time 0, so 0 is passed as the time here.
    worker.Deliver(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

// A job that works until it is told to stop, then answers `value`.
Worker::Job UntilCancelled(int& answer, int value) {
  // Both the job and its delivery hold `answer` by reference, so it must outlive any delivery the
  // worker can still run.
  return [&answer, value](const std::atomic<bool>& cancel) -> Worker::Delivery {
    while (!cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The answer is written only by the delivery, never by the job's own thread, so a dropped
    // delivery leaves `answer` untouched.
    return [&answer, value] { answer = value; };
  };
}

TEST(WorkerTest, AJobOnTheThreadHandsItsAnswerToTheThreadThatDeliversAndWakesIt) {
  std::atomic<int> wakes{0};
  // Counts calls of the wake callback; the check below expects exactly one for one finished job.
  Worker worker([&] { ++wakes; });
  int answer = 0;
  const std::thread::id game = std::this_thread::get_id();
  std::thread::id worked_on, delivered_on;
  // With std::nullopt as the second argument the job runs on another thread, as the checks on
  // worked_on and delivered_on require.
  worker.Start(
      [&](const std::atomic<bool>&) -> Worker::Delivery {
        worked_on = std::this_thread::get_id();
        return [&] {
          delivered_on = std::this_thread::get_id();
          answer = 42;
        };
      },
      std::nullopt, 0);
  EXPECT_TRUE(DeliverUntil(worker, [&] { return answer == 42; }));
  EXPECT_NE(worked_on, game);
  EXPECT_EQ(delivered_on, game);
  EXPECT_FALSE(worker.busy());
  EXPECT_EQ(wakes, 1) << "the pump's wait ends when the answer is ready";
}

TEST(WorkerTest, ACancelledOrReplacedJobIsStoppedAndItsAnswerDropped) {
  // A null wake callback is accepted; these tests drive Deliver themselves.
  Worker worker(nullptr);
  int answer = 0;
  worker.Start(UntilCancelled(answer, 1), std::nullopt, 0);
  // Cancel must clear busy() at once, even though the job's thread may still be looping until it
  // sees the flag.
  worker.Cancel();
  EXPECT_FALSE(worker.busy());
  worker.Start(UntilCancelled(answer, 2), std::nullopt, 0);
  worker.Start([](const std::atomic<bool>&) -> Worker::Delivery { return [] {}; }, std::nullopt,
               0);  // stops the second
  EXPECT_TRUE(DeliverUntil(worker, [&] { return !worker.busy(); }));
  // Gives both stopped jobs time to return their deliveries, so that if either were still queued
  // the Deliver below would run it and the check would catch it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  worker.Deliver(0);
  EXPECT_EQ(answer, 0) << "neither stopped job's answer arrives";
}

TEST(WorkerTest, InlineTheJobRunsAtOnceAndItsAnswerWaitsForItsTime) {
  Worker worker(nullptr);
  bool ran = false;
  int answer = 0;
  worker.Start(
      [&](const std::atomic<bool>&) -> Worker::Delivery {
        ran = true;
        return [&] { answer = 7; };
      },
      500, 1'000);
  EXPECT_TRUE(ran);
  // One short of 1'500, so the answer must still be held and the worker still busy.
  worker.Deliver(1'499);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(worker.busy());
  worker.Deliver(1'500);
  EXPECT_EQ(answer, 7);
  EXPECT_FALSE(worker.busy());
}

TEST(WorkerTest, ALongJobIsStoppedWhenTheWorkerGoesAndEndsBeforeIt) {
  std::atomic<bool> started = false, told_to_stop = false;
  {
    // The inner scope ends the worker at its closing brace while the job is still looping, which
    // is what the test is about.
    Worker worker(nullptr);
    worker.Start(
        [&](const std::atomic<bool>& cancel) -> Worker::Delivery {
          started = true;
          // Gives up after a while, so that a worker that never says stop fails and hangs not.
          const auto until = std::chrono::steady_clock::now() + kPatience;
          while (!cancel && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          told_to_stop = cancel.load();
          return [] {};
        },
        std::nullopt, 0);
    // Destroying the worker before the job has started would not test telling a running job to
    // stop, so the test waits for `started` first.
    ASSERT_TRUE(DeliverUntil(worker, [&] { return started.load(); }));
  }
  EXPECT_TRUE(told_to_stop) << "the job was told to stop, and had ended when the worker went";
}

}  // namespace
