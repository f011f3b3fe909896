#include "engine/present/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/present/command_buffer.h"
#include "engine/trace.h"
#include "engine/transform.h"
#include "engine/world.h"

namespace engine {

namespace {

constexpr float kTinyDepth = 1e-6f;

float SafeDepth(float z) {
    if (std::fabs(z) >= kTinyDepth) return z;
    return z < 0.0f ? -kTinyDepth : kTinyDepth;
}

}  // namespace

float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    Rect pr = pixelRect();
    return pr.height > 0.0f ? pr.width / pr.height : 1.0f;
}

void Camera::SetAspect(float a) {
    aspect_ = (a > 0.0f && std::isfinite(a)) ? a : 0.0f;
}

void Camera::ResetAspect() {
    aspect_ = 0.0f;
}

void Camera::Render() {
    ++renderCount_;
    if (test::Trace::Enabled())
        test::Trace::Record("camera.render " + (attached() ? name() : std::string("?")));
    // Copy first: a buffer's commands cannot reach the camera, but keep iteration safe anyway.
    auto buffers = buffers_;
    for (auto& [event, buffer] : buffers) {
        (void)event;
        if (buffer) buffer->Execute();
    }
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) buffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    buffers_.erase(std::remove_if(buffers_.begin(), buffers_.end(),
                                  [&](const auto& e) { return e.first == event && e.second == buffer; }),
                   buffers_.end());
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    buffers_.erase(
        std::remove_if(buffers_.begin(), buffers_.end(), [&](const auto& e) { return e.first == event; }),
        buffers_.end());
}

std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent event) const {
    std::vector<std::shared_ptr<CommandBuffer>> out;
    for (auto& [e, b] : buffers_)
        if (e == event) out.push_back(b);
    return out;
}

Camera* Camera::main() {
    World* world = World::Current();
    if (!world) return nullptr;
    for (Camera* c : world->Live<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    World* world = World::Current();
    if (!world) return out;
    for (Camera* c : world->Live<Camera>())
        if (c->enabled()) out.push_back(c);
    return out;
}

Vector2 Camera::targetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect Camera::pixelRect() const {
    Vector2 size = targetSize();
    return {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    const Transform& t = transform();
    return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector2 Camera::HalfExtentsAt(float z) const {
    float a = aspect();
    if (orthographic) return {orthographicSize * a, orthographicSize};
    float h = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
    return {h * a, h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = ToCameraSpace(world);
    Vector2 he = HalfExtentsAt(orthographic ? local.z : SafeDepth(local.z));
    float vx = he.x != 0.0f ? 0.5f + local.x / (2.0f * he.x) : 0.5f;
    float vy = he.y != 0.0f ? 0.5f + local.y / (2.0f * he.y) : 0.5f;
    return {vx, vy, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 he = HalfExtentsAt(viewport.z);
    Vector3 local((viewport.x - 0.5f) * 2.0f * he.x, (viewport.y - 0.5f) * 2.0f * he.y, viewport.z);
    return FromCameraSpace(local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect pr = pixelRect();
    return {pr.x + viewport.x * pr.width, pr.y + viewport.y * pr.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect pr = pixelRect();
    float vx = pr.width != 0.0f ? (screen.x - pr.x) / pr.width : 0.0f;
    float vy = pr.height != 0.0f ? (screen.y - pr.y) / pr.height : 0.0f;
    return {vx, vy, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    if (orthographic) {
        Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
        return Ray(origin, transform().forward());
    }
    // The direction through the point at unit depth; the ray starts where it crosses the near plane.
    Vector2 he = HalfExtentsAt(1.0f);
    Vector3 local((viewport.x - 0.5f) * 2.0f * he.x, (viewport.y - 0.5f) * 2.0f * he.y, 1.0f);
    const Transform& t = transform();
    Vector3 dir = t.rotation() * local;
    return Ray(t.position() + dir * nearClipPlane, dir);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Matrix4x4 world = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one);
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * world.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return worldToCameraMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic) {
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

std::vector<Camera*> CameraData::StackCameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : cameraStack)
        if (Camera* p = c.get()) out.push_back(p);
    return out;
}

}  // namespace engine
