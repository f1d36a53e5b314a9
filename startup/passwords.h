// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "startup/start.h"

// Fills Passwords(2..40); entries 0 and 1 stay empty, level 1 has no password.
void InitPasswords(Start& s);
