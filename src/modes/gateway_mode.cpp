#include "modes/gateway_mode.h"
