#pragma once
// Crisp pixel shapes (no smoothing), and a seeded noise that repeats the same on every run.

#include <utility>
#include <vector>

#include "tools/pictures/canvas.h"

using Point = std::pair<double, double>;

// Fills the pixels whose centres lie inside the polygon.
void FillPolygon(Canvas& canvas, const std::vector<Point>& corners, Rgb c);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Rgb c);
// A line of square pen dots, `pen` pixels wide.
void DrawLine(Canvas& canvas, double x0, double y0, double x1, double y1, Rgb c, int pen = 1);

// A value in [0, 1) fixed by the three numbers; the source of every "random" detail.
double Hash(int x, int y, int seed);
// Smooth noise in [0, 1) with the given cell size, repeating every `period` pixels in x and y.
double SmoothNoise(double x, double y, int cell, int period, int seed);
