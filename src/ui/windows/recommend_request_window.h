#pragma once
// VxRecommendRequestWindow: the waiting referral requests ("root_recommend_request"): one request cell
// per referral record whose user sits in no slot, in the referral state's order.
#include "ui/framework/window.h"

class VxRecommendRequestWindow : public VxWindow {
    ENGINE_COMPONENT(VxRecommendRequestWindow, VxWindow)

public:
    void UpdateWindow() override;
};
