// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flood fill: every breadth-first walk over cells, in the solver and in the game, is this
// loop; only what a cell means differs, and that is given by the caller.

#include <cstddef>

// What the fill does at a cell taken out of the queue.
enum class Flow {
  Spread,  // on to its neighbours
  Hold,    // not past it
  Stop,    // nowhere further: the fill ends
};

// Breadth first from the cells in queue[0, starts), which the caller has marked as reached.
// `neighbours(cell)` gives the four cells next to one, each of them offered in turn to
// `join(next, cell, i)`, the i-th: it answers 1 when `next` joins the fill (and marks it
// reached) or 0. `visit(cell, steps)` sees each cell as it is taken out, with its steps from
// the nearest start, and answers how the fill goes on. Returns how many cells joined, the starts
// with them.
//
// Each neighbour is written past the queue's end before `join` has answered, and the end moves
// by the answer: the fill takes no branch per neighbour, which the solver's searches mispredicted
// half the time. So the queue, a buffer the caller keeps where speed needs it, holds one place
// more than the cells that can join.
template <class Neighbours, class Join, class Visit>
size_t Flood(int* queue, size_t starts, const Neighbours& neighbours, const Join& join,
             const Visit& visit) {
  size_t end = starts;
  size_t layer_end = starts;  // where the cells one step further than the current ones begin
  int steps = 0;
  for (size_t head = 0; head < end; ++head) {
    if (head == layer_end) {
      ++steps;
      layer_end = end;
    }
    const int cell = queue[head];
    const Flow flow = visit(cell, steps);
    if (flow == Flow::Stop) break;
    if (flow == Flow::Hold) continue;
    int i = 0;
    for (const auto next : neighbours(cell)) {
      queue[end] = static_cast<int>(next);
      end += static_cast<size_t>(join(static_cast<int>(next), cell, i++));
    }
  }
  return end;
}

// The same for a fill that goes everywhere it may.
template <class Neighbours, class Join>
size_t Flood(int* queue, size_t starts, const Neighbours& neighbours, const Join& join) {
  return Flood(queue, starts, neighbours, join, [](int, int) { return Flow::Spread; });
}
