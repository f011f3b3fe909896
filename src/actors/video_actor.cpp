#include "actors/video_actor.h"

#include "engine/transform.h"

void VxVideoActor::SetInfo(float life, float speed, engine::Vector3 direction) {
    m_lifeTime = life;
    m_speed = speed;
    transform().SetRotation(engine::Quaternion::LookRotation(direction));
}

void VxVideoActor::Update() {
    const float dt = VxTime::deltaTime();
    m_lifeTime -= dt;
    if (m_lifeTime <= 0) {
        engine::Destroy(&gameObject());
        return;
    }
    transform().Translate(engine::Vector3(0, 0, m_speed * dt));
}
