#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {
float SafeDivide(float num, float den, float fallback) {
    return std::fabs(den) < 1e-12f ? fallback : num / den;
}
}  // namespace

Transform::~Transform() = default;

void Transform::MarkDecidesHits() {
    // Marked transforms have marked ancestors, so the walk ends at the first marked one.
    for (Transform* t = this; t && !t->decidesHits_; t = t->parent_) t->decidesHits_ = true;
    detail::NoteSceneChange();
}

void Transform::SetParent(Transform* parent, Attach mode) {
    GameObject& go = gameObject();
    World& world = go.world();
    if (parent && (!parent->alive() || !parent->attached())) {
        Log::Error("SetParent: the new parent of '" + go.name() + "' is destroyed; ignored");
        return;
    }
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + go.name() + "' cannot go under '" + parent->gameObject().name() +
                   "', which is inside its own subtree; ignored");
        return;
    }
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent != parent_) {
        const bool kept = root().gameObject().keep_;
        if (parent_) {
            auto& kids = parent_->children_;
            kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
        } else {
            world.RemoveRoot(go);
        }
        parent_ = parent;
        if (parent_)
            parent_->children_.push_back(this);
        else
            world.AddRoot(go, kept);
        // Live lists keep find order; a bare new object (Instantiate's first step) changes none of it.
        if (!children_.empty() || go.componentCount() > 1) world.NoteOrderChange();
        if (decidesHits_ && parent_) parent_->MarkDecidesHits();
    }
    version_ = ++detail::g_transformChanges;
    detail::NoteSceneChange();

    switch (mode) {
        case Attach::KeepWorld:
            if (parent_) {
                localPosition_ = parent_->InverseTransformPoint(worldPos);
                localRotation_ = (Quaternion::Inverse(parent_->rotation()) * worldRot).normalized();
                const Vector3 ps = parent_->lossyScale();
                localScale_ = {SafeDivide(worldScale.x, ps.x, localScale_.x),
                               SafeDivide(worldScale.y, ps.y, localScale_.y),
                               SafeDivide(worldScale.z, ps.z, localScale_.z)};
            } else {
                localPosition_ = worldPos;
                localRotation_ = worldRot;
                localScale_ = worldScale;
            }
            break;
        case Attach::Reset:
            localPosition_ = Vector3::zero;
            localRotation_ = Quaternion::identity;
            localScale_ = Vector3::one;
            break;
        case Attach::ResetKeepScale:
            localPosition_ = Vector3::zero;
            localRotation_ = Quaternion::identity;
            break;
        case Attach::KeepLocal:
            break;
    }
    world.RefreshActive(go);
}

namespace {
// Index of item in list, trying the last answer first (finds sort by it often).
template <class List, class Item>
std::size_t IndexWithHint(const List& list, const Item* item, std::size_t& hint) {
    // Outward from where it was last: siblings that came or went before it moved it only a little.
    const std::size_t n = list.size();
    const std::size_t from = std::min(hint, n);
    for (std::size_t d = 0; d <= n; ++d) {
        if (from >= d && from - d < n && list[from - d] == item) return hint = from - d;
        if (d > 0 && from + d < n && list[from + d] == item) return hint = from + d;
        if (from < d && from + d >= n) break;
    }
    return hint = n;
}
}  // namespace

std::size_t Transform::GetSiblingIndex() const {
    if (parent_) return IndexWithHint(parent_->children_, this, siblingHint_);
    const GameObject& go = gameObject();
    return IndexWithHint(go.world().RootListOf(go), &go, siblingHint_);
}

void Transform::SetSiblingIndex(std::size_t index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
    };
    if (parent_)
        move(parent_->children_, this);
    else
        move(gameObject().world().RootListOf(gameObject()), &gameObject());
    gameObject().world().NoteOrderChange();
}

void Transform::SetAsLastSibling() {
    const std::size_t n =
        parent_ ? parent_->children_.size() : gameObject().world().RootListOf(gameObject()).size();
    SetSiblingIndex(n);
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Transform* t = this;
    std::size_t start = 0;
    while (t) {
        std::size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) return nullptr;
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        t = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(t);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    for (Transform* c : std::vector<Transform*>(children_))
        if (c->parent_ == this) c->SetParent(nullptr, Attach::KeepWorld);
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 v) {
    Assign(localPosition_, parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(v) : v);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    q = q.normalized();
    Assign(localRotation_, parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 v, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(v) : v));
}

void Transform::Translate(Vector3 v, const Transform& relativeTo) {
    SetPosition(position() + relativeTo.TransformDirection(v));
}

void Transform::Rotate(Vector3 eulers, Space space) {
    const Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}
Vector3 Transform::TransformVector(Vector3 v) const {
    return localToWorldMatrix().MultiplyVector(v);
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

}  // namespace engine
