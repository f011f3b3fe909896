// The sound manager: one track per name, the fade-out and its clean-up, a fade-in that ends after
// its time; pooled effects with their skip rules, looped life time, pool reuse, removal that leaves
// no dead pool entry, repeats and power saving.
#include <gtest/gtest.h>

#include "../core/base/app_fixture.h"
#include "core/base/setting_manager.h"
#include "presentation/sound_manager.h"

namespace {

class SoundManagerTest : public vxtest::AppFixture {
protected:
    SoundManagerTest() : dir("sound") {
        dir.CopyContent("engine/layers.txt");
        dir.Write("sound/bgm/title.asset", R"(<AudioClip length="30"/>)");
        dir.Write("sound/fx/hit.asset", R"(<AudioClip length="1"/>)");
        dir.Write("sound/fx/loop.asset", R"(<AudioClip length="0.3"/>)");
        resourceRoot = dir.path();
    }
    void SetUp() override {
        vxtest::AppFixture::SetUp();
        ASSERT_TRUE(VxSoundManager::Instance()->Init());
    }
    // The manager's tick runs from the application tick; here after each frame.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            Step(1, dt);
            VxSoundManager::Instance()->Tick();
        }
    }
    static engine::audio::AudioSource* TrackSource() {
        for (auto* sound : engine::FindObjectsOfType<VxSound>())
            if (sound->m_name == "title") return sound->m_source.get();
        return nullptr;
    }
    vxtest::TempDir dir;
};

TEST_F(SoundManagerTest, OneTrackPerNameAndAFadedOutTrackIsRemoved) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlayBGM("title", 1.0f);
    sound.PlayBGM("title", 1.0f);
    EXPECT_EQ(sound.BgmCount(), 1u);
    EXPECT_TRUE(sound.IsPlayBGM("title"));
    Frames(12);
    sound.StopBGM(1.0f);
    // Still counted while it fades: a new play of the name does nothing.
    Frames(3);
    sound.PlayBGM("title", 1.0f);
    EXPECT_EQ(sound.BgmCount(), 1u);
    Frames(12);
    EXPECT_EQ(sound.BgmCount(), 0u);
    EXPECT_FALSE(sound.IsPlayBGM("title"));
}

TEST_F(SoundManagerTest, AFadeInEndsAfterItsTimeSoLaterVolumeChangesHold) {
    VxSettingManager::Instance()->SetVolumeBGM(0.5f);
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlayBGM("title", 1.0f);
    engine::audio::AudioSource* source = TrackSource();
    ASSERT_NE(source, nullptr);
    Frames(3);
    EXPECT_LT(source->volume(), 0.5f);  // fading in
    Frames(10);
    EXPECT_NEAR(source->volume(), 0.5f, 1e-4);
    // The music slider (or power saving) sets a new volume: it is not pulled back to 0.5.
    sound.SetVolumeAllBGM(0.2f);
    Frames(5);
    EXPECT_FLOAT_EQ(source->volume(), 0.2f);
    sound.SetVolumeAllBGM(0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(SoundManagerTest, ClearForgetsTheClipsAndAMissingClipIsTriedAgainAfterIt) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    EXPECT_EQ(sound.GetResource("sound/bgm/later"), nullptr);
    dir.Write("sound/bgm/later.asset", R"(<AudioClip length="2"/>)");
    EXPECT_EQ(sound.GetResource("sound/bgm/later"), nullptr);  // the miss is cached
    sound.Clear();
    EXPECT_NE(sound.GetResource("sound/bgm/later"), nullptr);
}

// Playing effects of a name, in the order they were started.
std::vector<VxSound*> Playing(const std::string& name) {
    std::vector<VxSound*> out;
    for (auto* sound : engine::FindObjectsOfType<VxSound>())
        if (sound->m_name == name && sound->m_source && sound->m_source->isPlaying()) out.push_back(sound);
    return out;
}

TEST_F(SoundManagerTest, SkipRulesOfAnEffect) {
    const struct {
        const char* what;
        float volume;
        bool mute;
        bool force;
        bool plays;
    } cases[] = {
        {"plain", 0.6f, false, false, true},
        {"forced", 1.0f, false, true, true},
        {"muted", 1.0f, true, false, false},
        {"muted but forced", 1.0f, true, true, true},
        {"volume 0", 0.0f, false, false, false},
        {"volume 0, forced", 0.0f, false, true, false},
        {"volume 0, muted and forced", 0.0f, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VxSettingManager::Instance()->SetVolumeSoundFx(c.volume);
        VxSoundManager& sound = *VxSoundManager::Instance();
        sound.SetMuteFx(c.mute);
        sound.PlaySoundFx("hit", 0.0f, c.force);
        EXPECT_EQ(sound.PlayingCount(), c.plays ? 1u : 0u);
        EXPECT_EQ(Playing("hit").size(), c.plays ? 1u : 0u);
        // At the effect volume setting.
        for (VxSound* playing : Playing("hit")) EXPECT_FLOAT_EQ(playing->m_source->volume(), c.volume);
        // Let it finish and go back to its pool before the next case.
        sound.StopAllSound();
        Frames(3);
        EXPECT_EQ(sound.PlayingCount(), 0u);
    }
    EXPECT_LE(VxSoundManager::Instance()->PoolSize("hit"), 1u);
}

TEST_F(SoundManagerTest, TheSameNameStartsAtMostOncePerTwoTicksEvenWhenForced) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("hit", 0.0f, false);
    sound.PlaySoundFx("hit", 0.0f, true);  // same tick
    EXPECT_EQ(sound.PlayingCount(), 1u);
    Frames(1);
    sound.PlaySoundFx("hit", 0.0f, true);  // next tick
    EXPECT_EQ(sound.PlayingCount(), 1u);
    sound.PlaySoundFx("loop", 0.0f, false);  // another name is not held back
    EXPECT_EQ(sound.PlayingCount(), 2u);
    Frames(1);
    sound.PlaySoundFx("hit", 0.0f, false);  // two ticks after the first: a second pooled object
    EXPECT_EQ(Playing("hit").size(), 2u);
    EXPECT_EQ(sound.PoolSize("hit"), 2u);
}

TEST_F(SoundManagerTest, AFinishedEffectReturnsToItsPoolAndIsReused) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("hit", 0.0f, false);
    ASSERT_EQ(Playing("hit").size(), 1u);
    engine::Ref<VxSound> pooled(Playing("hit")[0]);
    Frames(12, 0.1f);  // the 1 s clip has ended
    EXPECT_EQ(sound.PlayingCount(), 0u);
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->IsUsed);
    EXPECT_FALSE(pooled->gameObject().activeSelf());
    sound.PlaySoundFx("hit", 0.0f, false);
    EXPECT_EQ(sound.PoolSize("hit"), 1u);
    EXPECT_TRUE(pooled->IsUsed);
    EXPECT_TRUE(pooled->gameObject().activeSelf());
    EXPECT_TRUE(pooled->m_source->isPlaying());
}

TEST_F(SoundManagerTest, ALifeTimeLoopsInGameTimeThenFadesOutAndReturnsToThePool) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("loop", 2.0f, false);
    ASSERT_EQ(Playing("loop").size(), 1u);
    VxSound* s = Playing("loop")[0];
    EXPECT_TRUE(s->m_source->loop);
    Frames(7, 0.25f);  // 1.75 s: still looping at full volume (the clip is only 0.3 s long)
    EXPECT_TRUE(s->m_source->isPlaying());
    EXPECT_FLOAT_EQ(s->m_source->volume(), 1.0f);
    // At 2 s the fade-out over 0.5 s starts: half of it in its first step, silent at the next.
    Frames(1, 0.25f);
    EXPECT_TRUE(s->m_source->isPlaying());
    EXPECT_FLOAT_EQ(s->m_source->volume(), 0.5f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(s->m_source->volume(), 0.0f);
    Frames(1, 0.25f);  // silent: stopped and back in its pool
    EXPECT_EQ(sound.PlayingCount(), 0u);
    EXPECT_FALSE(s->IsUsed);
}

TEST_F(SoundManagerTest, AnEffectWithoutLifeTimePlaysOnce) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("loop", 0.0f, false);
    ASSERT_EQ(Playing("loop").size(), 1u);
    EXPECT_FALSE(Playing("loop")[0]->m_source->loop);
    Frames(5, 0.1f);  // 0.5 s > the 0.3 s clip
    EXPECT_EQ(sound.PlayingCount(), 0u);
}

TEST_F(SoundManagerTest, AMissingClipIsSilentAndFinishesOnTheNextTick) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("nothing_here", 0.0f, false);
    EXPECT_EQ(sound.PlayingCount(), 1u);
    Frames(1);
    EXPECT_EQ(sound.PlayingCount(), 0u);
    sound.PlaySoundFx("nothing_here", 0.0f, false);
    EXPECT_EQ(sound.PoolSize("nothing_here"), 1u);
}

TEST_F(SoundManagerTest, ARemovedSoundLeavesItsPool) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    engine::GameObject* looped = sound.PlayLoopSoundFx("loop");
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(sound.PoolSize("loop"), 1u);
    engine::Ref<engine::GameObject> removed(looped);
    sound.RemoveSound(looped);
    EXPECT_EQ(sound.PlayingCount(), 0u);
    EXPECT_EQ(sound.PoolSize("loop"), 0u);  // no entry is left pointing at the destroyed object
    Frames(2);
    EXPECT_FALSE(removed);
    sound.PlaySoundFx("loop", 0.0f, false);  // a new object
    EXPECT_EQ(sound.PoolSize("loop"), 1u);
    ASSERT_EQ(Playing("loop").size(), 1u);
    EXPECT_TRUE(Playing("loop")[0]->IsUsed);
    sound.RemoveSound(nullptr);
    sound.RemoveSoundFade(nullptr);
}

TEST_F(SoundManagerTest, APooledSoundDestroyedFromOutsideIsNotHandedOut) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("hit", 0.0f, false);
    ASSERT_EQ(Playing("hit").size(), 1u);
    engine::Destroy(&Playing("hit")[0]->gameObject());
    Frames(3);
    sound.PlaySoundFx("hit", 0.0f, false);
    EXPECT_EQ(sound.PoolSize("hit"), 1u);
    EXPECT_EQ(Playing("hit").size(), 1u);
}

TEST_F(SoundManagerTest, ALoopFadedByRemoveSoundFadeReturnsToItsPool) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    engine::GameObject* looped = sound.PlayLoopSoundFx("loop");
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(looped->transform().parent(), &sound.transform());
    VxSound* s = looped->GetComponent<VxSound>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_source->loop);
    sound.RemoveSoundFade(looped);
    Frames(5, 0.1f);  // half of the 1 s fade
    EXPECT_NEAR(s->m_source->volume(), 0.5f, 0.11f);
    EXPECT_TRUE(s->IsUsed);
    Frames(8, 0.1f);
    EXPECT_EQ(sound.PlayingCount(), 0u);
    EXPECT_FALSE(s->IsUsed);
    EXPECT_EQ(sound.PoolSize("loop"), 1u);
}

TEST_F(SoundManagerTest, StopBgmByNameFadesOnlyThatTrack) {
    dir.Write("sound/bgm/battle.asset", R"(<AudioClip length="40"/>)");
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlayBGM("title", 0.0f);
    sound.PlayBGM("battle", 0.0f);
    EXPECT_EQ(sound.BgmCount(), 2u);
    sound.StopBGM(std::string("battle"));
    Frames(5, 0.1f);
    EXPECT_TRUE(sound.IsPlayBGM("battle"));  // still fading
    Frames(7, 0.1f);
    EXPECT_FALSE(sound.IsPlayBGM("battle"));
    EXPECT_TRUE(sound.IsPlayBGM("title"));
    // A fade time of 0 stops every track at once; the next tick removes them.
    sound.StopBGM(0.0f);
    Frames(1);
    EXPECT_EQ(sound.BgmCount(), 0u);
}

TEST_F(SoundManagerTest, RepeatedEffectPlaysCountTimesAfterItsStartDelay) {
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlaySoundFx("loop", 3, 0.2f, 0.0f, 0.5f);
    auto starts = [&] { return sound.PlayingCount(); };
    int plays = 0;
    std::vector<int> frames;
    for (int frame = 1; frame <= 12; ++frame) {
        const std::size_t before = starts();
        Step(1, 0.1f);
        if (starts() > before) {
            ++plays;
            frames.push_back(frame);
        }
        VxSoundManager::Instance()->Tick();
    }
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(frames, (std::vector<int>{5, 7, 9}));  // at 0.5 s, 0.7 s and 0.9 s
    // A count of 0 still plays once.
    Frames(5);
    sound.PlaySoundFx("hit", 0, 0.2f, 0.0f, 0.0f);
    EXPECT_EQ(Playing("hit").size(), 1u);
}

TEST_F(SoundManagerTest, PowerSavingMutesEffectsAndSilencesTracks) {
    VxSettingManager::Instance()->SetVolumeBGM(0.3f);
    VxSoundManager& sound = *VxSoundManager::Instance();
    sound.PlayBGM("title", 0.0f);
    ASSERT_NE(TrackSource(), nullptr);
    EXPECT_FLOAT_EQ(TrackSource()->volume(), 0.3f) << "a track starts at the music setting";
    sound.SetActivePowerSaving(true);
    EXPECT_TRUE(sound.IsMuteFx());
    EXPECT_FLOAT_EQ(TrackSource()->volume(), 0.0f);
    sound.PlaySoundFx("hit", 0.0f, false);
    EXPECT_EQ(sound.PlayingCount(), 0u);
    sound.SetActivePowerSaving(false);
    EXPECT_FALSE(sound.IsMuteFx());
    EXPECT_FLOAT_EQ(TrackSource()->volume(), 0.3f);
    sound.PlaySoundFx("hit", 0.0f, false);
    EXPECT_EQ(sound.PlayingCount(), 1u);
}

}  // namespace
