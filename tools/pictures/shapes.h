// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Crisp pixel lines (no smoothing), and a seeded noise that repeats the same on every run.

#include "tools/pictures/canvas.h"

// A line of square pen dots, `pen` pixels wide.
void DrawLine(Canvas& canvas, double x0, double y0, double x1, double y1, Rgb c, int pen = 1);

// A value in [0, 1) fixed by the three numbers; the source of every "random" detail.
double Hash(int x, int y, int seed);
// Smooth noise in [0, 1) with the given cell size, repeating every `period` pixels in x and y.
double SmoothNoise(double x, double y, int cell, int period, int seed);
