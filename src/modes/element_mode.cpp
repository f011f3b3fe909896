#include "modes/element_mode.h"
