#pragma once
// The tutorial's links to the window manager and the main window (the tutorial lives below the UI),
// installed by the game's link list.
#include "guide/tutorial_system.h"

VxTutorialLinks VxTutorialMainWindowLinks();
