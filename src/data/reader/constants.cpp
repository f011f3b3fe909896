#include "data/reader/constants.h"

#include "engine/application.h"

std::string VxGameConstants::APP_ID() {
    return engine::Application::identifier();
}

std::string VxGameConstants::STORE_PAGE() {
    return "market://details?id=" + APP_ID();
}
