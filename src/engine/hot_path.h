// ENGINE_HOT_PATH marks code every frame runs, idle frames included. The compiler places such
// functions side by side, so a frame that starts after a sleep (caches and page tables cold) touches
// a few code pages instead of one or two per function.
#pragma once

#if defined(__GNUC__)
#define ENGINE_HOT_PATH __attribute__((hot))
#else
#define ENGINE_HOT_PATH
#endif
