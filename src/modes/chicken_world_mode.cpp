#include "modes/chicken_world_mode.h"
