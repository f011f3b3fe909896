#pragma once
// Whether this is a development build. Development log-ins, combat switches and tools exist only in
// development builds; a release build (NDEBUG, unless VX_DEVELOPMENT=1 is defined) compiles them out
// and reads their switches as constant false. VX_DEVELOPMENT_TOOLS is the same answer for the
// preprocessor, for classes that must not exist in a release build.
#if defined(VX_DEVELOPMENT)
#define VX_DEVELOPMENT_TOOLS (VX_DEVELOPMENT != 0)
#elif defined(NDEBUG)
#define VX_DEVELOPMENT_TOOLS 0
#else
#define VX_DEVELOPMENT_TOOLS 1
#endif
inline constexpr bool kVxDevelopmentBuild = VX_DEVELOPMENT_TOOLS;
