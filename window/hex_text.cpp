// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/hex_text.h"

std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    // High nibble first: byte 200 becomes "c" (200 >> 4 = 12) then "8" (200 & 15).
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::optional<std::string> FromHex(const std::string& hex) {
  auto value = [](char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
  };
  // Uppercase digits and odd lengths are refused, so exactly what ToHex writes is read back.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = value(hex[i]), lo = value(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "c8" gives 12 * 16 + 8 = 200, undoing ToHex.
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return bytes;
}
