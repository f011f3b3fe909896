#include "modes/guardian_bridge_mode.h"
