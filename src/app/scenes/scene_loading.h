#pragma once
// The end of a scene's loading behind the loading window, shared by the scenes that load behind it:
// the window's target set, its completion awaited, the screen covered, the window closed, one frame.
#include "engine/routine.h"

// Ends at once for the waiting when no loading window is open (or it closes while waited on), so a
// window closed elsewhere never holds the scene change.
engine::Routine VxCoEndLoading(float targetPercent);
