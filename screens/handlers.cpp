#include "screens/handlers.h"

#include "screens/screens.h"
#include "screens/title_handlers.h"

void ConnectHandlers(Game& g) {
  ConnectMenuHandlers(g);
  ConnectPasswordHandlers(g);
  ConnectSpeedHandlers(g);
}
