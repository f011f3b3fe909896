#pragma once
// VxCallLink: runs one link of a links struct of the modes; a link that is not installed is reported
// once per owner and name, as a warning, and skipped (a missing window is skipped the same way by the
// installed link itself).
#include <functional>
#include <set>
#include <string>

#include "engine/log.h"

template <class R, class... Params, class... Args>
R VxCallLink(const std::function<R(Params...)>& link, const char* owner, const char* name, Args&&... args) {
    if (link) return link(std::forward<Args>(args)...);
    static std::set<std::string> reported;
    if (reported.insert(std::string(owner) + "." + name).second)
        engine::Log::Warning(std::string(owner) + ": the link " + name + " is not installed");
    return R();
}
