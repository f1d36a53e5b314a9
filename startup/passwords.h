#pragma once

#include "startup/start.h"

// Fills Passwords(2..40); entries 0 and 1 stay empty, level 1 has no password.
void InitPasswords(Start& s);
