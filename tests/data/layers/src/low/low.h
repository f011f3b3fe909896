#pragma once
#include "engine/object.h"
int Low();
