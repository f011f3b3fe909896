#pragma once
// The program's allocator. Builds without sanitizers (which bring their own) link mimalloc, which
// serves malloc and operator new for the whole process: loading the tables alone makes about two
// thousand small allocations and frees them, on which glibc's allocator spent about a seventh of the
// load.
#include <string>

namespace engine::host {

// "mimalloc <version>", or "system" for a build that links none.
std::string AllocatorName();
// False only when the build links an allocator that does not serve this process's malloc and
// operator new (a library linked ahead of it, say).
bool AllocatorInPlace();

}  // namespace engine::host
