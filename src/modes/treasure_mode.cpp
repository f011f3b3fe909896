#include "modes/treasure_mode.h"
