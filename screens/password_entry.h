// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Typed in the password entry, it goes straight to the finale. Its digits keep it apart from
// every level password, which are letters only.
inline constexpr char FinaleCode[] = "OMEGA40";
