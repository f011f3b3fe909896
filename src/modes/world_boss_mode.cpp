#include "modes/world_boss_mode.h"
