#pragma once

// Typed in the password entry, it goes straight to the finale. Its digits keep it apart from
// every level password, which are letters only.
inline constexpr char FinaleCode[] = "OMEGA40";
