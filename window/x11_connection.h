// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The X11 connection beneath SDL's window, kept out of the other files: Xlib's names (Font,
// Window, Status) clash with ours.

struct SDL_Window;

// The connection the window was made on; nullptr where SDL does not run on X11.
void* X11DisplayOf(SDL_Window* window);
// The connection's file descriptor, readable when the server has sent something.
int X11ConnectionFd(void* display);
// How many events Xlib holds after reading what the connection has, without waiting; with
// `flush`, after sending what it has buffered, too.
int X11EventsQueued(void* display, bool flush);
