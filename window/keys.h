// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Key codes as the game reads them: the classic virtual-key numbering, whatever the platform.

namespace Key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int B = 66;  // letters are their capitals' codes, digits their characters'
inline constexpr int E = 69;
inline constexpr int H = 72;
inline constexpr int L = 76;
inline constexpr int N = 78;
inline constexpr int T = 84;
inline constexpr int Keypad0 = 96;  // to Keypad9 = 105
inline constexpr int KeypadMultiply = 106;
inline constexpr int KeypadPlus = 107;
inline constexpr int KeypadMinus = 109;
inline constexpr int KeypadPeriod = 110;
inline constexpr int KeypadDivide = 111;
inline constexpr int F1 = 112;
inline constexpr int F5 = 116;
inline constexpr int F12 = 123;
inline constexpr int F2 = 113;
// Unassigned in that numbering: the chords the game reads as keys of their own, undo and redo
// (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z), copy (Ctrl+C), back to the bookmark (Shift+B) and save
// (Ctrl+S).
inline constexpr int Undo = 0x97;
inline constexpr int Redo = 0x98;
inline constexpr int Copy = 0x99;
inline constexpr int ToBookmark = 0x9A;
inline constexpr int Save = 0x9B;
inline constexpr int kCount = 256;  // codes from here on are not the game's
}  // namespace Key

inline constexpr bool IsArrowKey(int key) { return key >= Key::Left && key <= Key::Down; }
