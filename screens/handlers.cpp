#include "screens/handlers.h"

#include "screens/screens.h"

void ConnectHandlers(Game& g) { ConnectSpeedHandlers(g); }
