// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any bytes as one word of a journal's line: two lowercase hexadecimal digits per byte.

#include <optional>
#include <string>

std::string ToHex(const std::string& bytes);
// Nothing when `hex` is not an even run of lowercase hexadecimal digits.
std::optional<std::string> FromHex(const std::string& hex);
