// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small boards for the toolkit's tests, written in the plain-text form.

#include <string>
#include <vector>

#include "solver/grid.h"

// Places text rows in the field; the test fails (and an empty grid comes back) if they do not fit.
Grid BoardFromRows(const std::vector<std::string>& rows);
