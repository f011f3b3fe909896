#pragma once
// Transform: every object's position in the hierarchy and in space (one per object, always its first
// component). Left-handed, y up, z forward, degrees (engine/math.h).
//
// - SetParent(p, mode) keeps the world placement by default; Reset puts the object at the parent's
//   origin (identity, scale 1), ResetKeepScale the same keeping the local scale, KeepLocal keeps the
//   local values. New children go last. A parent of none makes the object a root of the active
//   scene, or of the kept set when its old root was kept. A parent inside the object's own subtree is
//   refused and logged as an error. Re-parenting runs OnEnable/OnDisable where the object's
//   active-in-hierarchy state changes.
// - Find("a/b") follows direct-child names, inactive children included; the first child with a
//   name wins.
// - Euler angles read in [0, 360).
//
// Decisions:
// - lossyScale is the product of the local scales (exact without rotated non-uniform parents, like
//   any TRS decomposition).
// - A local value or parent change counts as a scene change (engine/object.h) only for a transform
//   at or above a component that decides screen hits (Component::DecidesHits: colliders, event
//   cameras), so objects moving in the 3D world leave the hover test alone. Every change stamps the
//   transform with a new version, and chainVersion() (the newest stamp from it up to its root) tells
//   a cache whether the world placement can have changed.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class Space { World, Self };

enum class Attach {
    KeepWorld,       // world position, rotation and scale kept
    Reset,           // local position 0, identity rotation, scale 1
    ResetKeepScale,  // local position 0, identity rotation, local scale kept
    KeepLocal,       // local values kept
};

class Transform final : public Component {
    ENGINE_COMPONENT(Transform, Component)

public:
    Transform() = default;
    ~Transform() override;

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, Attach mode = Attach::KeepWorld);
    // Boolean form: worldPositionStays false is KeepLocal.
    void SetParent(Transform* parent, bool worldPositionStays) {
        SetParent(parent, worldPositionStays ? Attach::KeepWorld : Attach::KeepLocal);
    }
    std::size_t childCount() const { return children_.size(); }
    // nullptr when out of range.
    Transform* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Transform*>& children() const { return children_; }
    // Among its parent's children (or its set of roots).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct-child path ("a/b"), inactive included; nullptr when not found.
    Transform* Find(std::string_view path) const;
    Transform& root();
    const Transform& root() const;
    // Self counts as a child of itself.
    bool IsChildOf(const Transform& ancestor) const;
    // Every child becomes a root, keeping its world placement.
    void DetachChildren();

    // The newest change stamp of this transform and its ancestors: unchanged while neither this
    // transform's world placement nor its chain of parents has changed. A walk up the parents.
    std::uint64_t chainVersion() const {
        std::uint64_t v = version_;
        for (const Transform* t = parent_; t; t = t->parent_) v = t->version_ > v ? t->version_ : v;
        return v;
    }
    // Marks this transform and its ancestors as deciding screen hits (see Decisions).
    void MarkDecidesHits();
    bool decidesHits() const { return decidesHits_; }

    // ---- local values ----
    // Setters note a change (see Decisions) only when the value changes.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 v) { Assign(localPosition_, v); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, q.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 v) { Assign(localScale_, v); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { Assign(localRotation_, Quaternion::Euler(degrees)); }
    void SetLocalPositionAndRotation(Vector3 p, Quaternion q) { SetLocalPosition(p), SetLocalRotation(q); }

    // ---- world values ----
    Vector3 position() const;
    void SetPosition(Vector3 v);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPosition(p), SetRotation(q); }
    Vector3 lossyScale() const;
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 v) { SetRotation(Quaternion::LookRotation(v)); }
    void SetUp(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::up, v)); }
    void SetRight(Vector3 v) { SetRotation(Quaternion::FromToRotation(Vector3::right, v)); }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

    // ---- actions ----
    void Translate(Vector3 v, Space space = Space::Self);
    void Translate(Vector3 v, const Transform& relativeTo);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    // Points use position, rotation and scale; directions rotation only; vectors rotation and scale.
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

private:
    friend class World;
    friend class GameObject;

    template <class V>
    void Assign(V& field, const V& value) {
        if (field.Equals(value)) return;
        field = value;
        NoteChanged();
    }
    void NoteChanged() {
        version_ = ++detail::g_transformChanges;
        if (decidesHits_) detail::NoteSceneChange();
    }

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable std::size_t siblingHint_ = 0;  // where GetSiblingIndex found it last
    std::uint64_t version_ = 0;            // the change stamp of its last local or parent change
    bool decidesHits_ = false;             // at or above a component that decides screen hits
};

}  // namespace engine
