/*
 * Keeps a copy of one request and sends its key when accept or reject is tapped. Until SetInfo has
 * stored a request, both taps do nothing.
 */
#include "ui/cells/cell_recommend_request.h"

#include "net/client/net.h"
#include "ui/framework/row_widgets.h"
#include "ui/windows/window_clicks.h"

void VxCellRecommendRequest::Init() {
    engine::GameObject* self = &gameObject();
    VxBindClick(this, VxRowWidgets::Find(self, "btn_accept"), &VxCellRecommendRequest::OnClickAccept);
    VxBindClick(this, VxRowWidgets::Find(self, "btn_reject"), &VxCellRecommendRequest::OnClickReject);
}

void VxCellRecommendRequest::SetInfo(const VxRecommendNetInfo& info) {
    // The clicks come later than this call, so they read the cell's own copy and do not depend on
    // the caller's record.
    m_requestInfo = info;
    VxRowWidgets::SetPlainText(&gameObject(), "lab_nick", info.m_profile.m_name);
}

void VxCellRecommendRequest::OnClickAccept() {
    if (!m_requestInfo) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_ACCEPT(m_requestInfo->m_key);
}

void VxCellRecommendRequest::OnClickReject() {
    if (!m_requestInfo) return;
    if (VxNet* net = VxNet::Instance()) net->REQ_RECOMMEND_REJECT(m_requestInfo->m_key);
}
