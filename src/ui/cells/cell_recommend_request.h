#pragma once
// VxCellRecommendRequest: one waiting referral request ("gui/cell_recommend_request"): the requester's
// nickname (markup off) with accept and reject.
#include <optional>
#include <string_view>

#include "engine/object.h"
#include "wire/messages/records.h"

class VxCellRecommendRequest : public engine::MonoBehaviour {
    ENGINE_COMPONENT(VxCellRecommendRequest, engine::MonoBehaviour)

public:
    static constexpr std::string_view TEMPLATE = "gui/cell_recommend_request";

    void Init();
    void SetInfo(const VxRecommendNetInfo& info);
    // Accept into a free slot (the request shows the "full" box instead when none is free).
    void OnClickAccept();
    void OnClickReject();

private:
    std::optional<VxRecommendNetInfo> m_requestInfo;
};
