#include "modes/stage_mode.h"
