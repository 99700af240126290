/*
 * Checks which clip the sound manager plays, on which source, at what volume, and when the sound
 * and music switches hold it back. SoundsScene builds a small scene around one manager and gives
 * it an audio backend that records calls. A test flips a stored switch, calls the manager and
 * compares the recorded list with the expected Play and Stop entries, so an extra call fails as
 * surely as a missing one. Two parameterised suites cover the plain sounds and the hit volume; the
 * remaining tests cover music, source sharing and registration in Global.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SoundsManager.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::AudioCall;
using engine::Scene;
using testing_support::SceneFixture;
using Calls = std::vector<AudioCall>;

// loop defaults to false because among the expected records only the music's are looped.
AudioCall Play(const std::string& source, const std::string& clip, float volume, bool loop = false) {
  return {AudioCall::Kind::Play, source, clip, volume, loop};
}

AudioCall Stop(const std::string& source, const std::string& clip, bool loop = false) {
  return {AudioCall::Kind::Stop, source, clip, 1, loop};
}

// The level's sound manager with its four sources, each on an object of its own, every clip
// named after its field, and sound output that writes down what it is asked to do.
class SoundsScene {
 public:
  // The builder runs inside the fixture's constructor, so manager_ is already set when the body
  // starts. The recording backend and the two switches are put in place after the scene exists.
  SoundsScene()
      : fixture_([this](Scene& scene) {
          engine::GameObject& object = scene.CreateObject("SoundsManager");
          manager_ = &object.AddComponent<SoundsManager>();
          const auto source = [&](const char* name) {
            return &scene.CreateObject(name, &object.transform()).AddComponent<engine::AudioSource>();
          };
          manager_->soundsAudioSource = source("Sounds");
          manager_->bgMusicAudioSource = source("Music");
          manager_->bgMusicAudioSource->clip = &music_;
          manager_->bgMusicAudioSource->loop = true;
          manager_->buttonClickAudioSource = source("Click");
          manager_->hitAudioSource = source("Hit");
          manager_->hitAudioSource->clip = &slice_;
          // The list of pairs is a temporary, but its references lead to elements of clips_, so
          // the addresses stored here stay good after the loop.
          for (auto& [field, clip] : Clips()) manager_->*field = &clip;
        }) {
    fixture_.application().services().SetAudio(audio);
    Switch(PrefsKeys::SOUNDS, true);
    Switch(PrefsKeys::MUSIC, true);
  }

  SoundsManager& manager() { return *manager_; }
  // Tests call this after the scene is built, so they rely on the manager reading the stored value
  // when a sound is asked for and not keeping a copy from its creation.
  void Switch(std::string_view key, bool on) { fixture_.store().SetInt(key, on ? 1 : 0); }

  engine::RecordingAudioBackend audio;

 private:
  using ClipField = const engine::AudioClip* SoundsManager::*;

  // The index ties a field to the clip of the same name in clips_: coinSound takes clips_[10],
  // which is "coin". Reordering one list without the other would break the expected names.
  std::vector<std::pair<ClipField, engine::AudioClip&>> Clips() {
    return {
        {&SoundsManager::wallGameOverSound, clips_[0]},  {&SoundsManager::wallHitSound, clips_[1]},
        {&SoundsManager::progressSound, clips_[2]},      {&SoundsManager::epicNotificationSound, clips_[3]},
        {&SoundsManager::bossHitSound, clips_[4]},       {&SoundsManager::gameStartSound, clips_[5]},
        {&SoundsManager::applauseSound, clips_[6]},      {&SoundsManager::rightBallSound, clips_[7]},
        {&SoundsManager::fallRightBallSound, clips_[8]}, {&SoundsManager::buttonClickSound, clips_[9]},
        {&SoundsManager::coinSound, clips_[10]},         {&SoundsManager::buySound, clips_[11]},
        {&SoundsManager::bucketDoneSound, clips_[12]},   {&SoundsManager::gameWinSound, clips_[13]},
        {&SoundsManager::giftSound, clips_[14]},         {&SoundsManager::gameLostSound, clips_[15]}};
  }

  engine::AudioClip clips_[16]{
      {"wallGameOver", 1},  {"wallHit", 1},     {"progress", 1}, {"epicNotification", 1},
      {"bossHit", 1},       {"gameStart", 1},   {"applause", 1}, {"rightBall", 1},
      {"fallRightBall", 1}, {"buttonClick", 1}, {"coin", 1},     {"buy", 1},
      {"bucketDone", 1},    {"gameWin", 1},     {"gift", 1},     {"gameLost", 1}};
  engine::AudioClip music_{"music", 60};
  engine::AudioClip slice_{"slice", 0.2f};
  SoundsManager* manager_ = nullptr;
  // Declared last because its constructor runs the builder, which fills manager_ and takes the
  // addresses of the clips. Declared before manager_, its work would be undone when manager_ is
  // initialised to null. It is also destroyed first, while the clips and the backend still exist.
  SceneFixture fixture_;
};

class SoundsManagerTest : public testing::Test {
 protected:
  // The manager dies with its scene, so the global pointer is cleared before a later test can
  // follow it.
  void TearDown() override { Global::soundsManager = nullptr; }
};

TEST_F(SoundsManagerTest, RegistersItselfAtCreation) {
  SoundsScene level;
  EXPECT_EQ(Global::soundsManager, &level.manager());
}

// One row of the table: the member function to call and the record it must leave. The name becomes
// the suffix of the test's name.
struct SoundCase {
  const char* name;
  void (SoundsManager::*play)();
  const char* source;
  const char* clip;
  float volume;
};

class SoundsManagerSoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundsManagerSoundTest, PlaysItsClipOnItsSourceAtItsVolumeOnlyWhileSoundsAreOn) {
  const SoundCase& sound = GetParam();
  SoundsScene level;

  // The silent call comes first. The log accumulates, so the single entry expected at the end also
  // shows that the switched-off call left nothing behind.
  level.Switch(PrefsKeys::SOUNDS, false);
  (level.manager().*sound.play)();
  EXPECT_TRUE(level.audio.calls().empty());

  level.Switch(PrefsKeys::SOUNDS, true);
  (level.manager().*sound.play)();
  EXPECT_EQ(level.audio.calls(), Calls{Play(sound.source, sound.clip, sound.volume)});
}

// GoogleTest takes the last lambda's result as the test name, so the names in the table must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundsManagerSoundTest,
    testing::Values(
        SoundCase{"WallHit", &SoundsManager::PlayWallHitSound, "Sounds", "wallHit", 0.5f},
        SoundCase{"WallGameOver", &SoundsManager::PlayWallGameOverSound, "Sounds", "wallGameOver", 0.5f},
        SoundCase{"BossHit", &SoundsManager::PlayBossHitSound, "Sounds", "bossHit", 1},
        SoundCase{"GameStart", &SoundsManager::PlayGameStartSound, "Sounds", "gameStart", 0.4f},
        SoundCase{"GameLost", &SoundsManager::PlayGameLostSound, "Sounds", "gameLost", 0.4f},
        SoundCase{"RightBall", &SoundsManager::PlayRightBallSound, "Sounds", "rightBall", 0.4f},
        SoundCase{"Coin", &SoundsManager::PlayCoinSound, "Sounds", "coin", 0.1f},
        SoundCase{"Buy", &SoundsManager::PlayBuySound, "Sounds", "buy", 0.4f},
        SoundCase{"ButtonClick", &SoundsManager::PlayButtonClickSound, "Click", "buttonClick", 0.4f},
        SoundCase{"FallRightBall", &SoundsManager::PlayFallRightBallSound, "Sounds", "fallRightBall", 0.5f},
        SoundCase{"BucketDone", &SoundsManager::PlayBucketDoneSound, "Sounds", "bucketDone", 1},
        SoundCase{"GameWin", &SoundsManager::PlayGameWinSound, "Sounds", "gameWin", 1},
        SoundCase{"Progress", &SoundsManager::PlayProgressSound, "Sounds", "progress", 1},
        SoundCase{"EpicNotification", &SoundsManager::PlayEpicNotificationSound, "Sounds", "epicNotification",
                  0.7f},
        SoundCase{"Applause", &SoundsManager::PlayApplauseSound, "Sounds", "applause", 0.3f},
        SoundCase{"Gift", &SoundsManager::PlayGiftSound, "Sounds", "gift", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct HitCase {
  const char* name;
  float asked;
  float played;
};

class SoundsManagerHitTest : public testing::TestWithParam<HitCase> {};

// The volume is held between 0.1 and 1: 0 and -1 are both played at 0.1, 0.35 passes unchanged and
// 3 becomes 1. The clip is the one the scene put on the source, since the call passes just a
// volume.
TEST_P(SoundsManagerHitTest, PlaysTheHitWithItsOwnClipAtAClampedVolume) {
  SoundsScene level;
  level.manager().PlayHitSound(GetParam().asked);
  EXPECT_EQ(level.audio.calls(), Calls{Play("Hit", "slice", GetParam().played)});
}

INSTANTIATE_TEST_SUITE_P(Volumes, SoundsManagerHitTest,
                         testing::Values(HitCase{"Silent", 0, 0.1f}, HitCase{"Negative", -1, 0.1f},
                                         HitCase{"Progress", 0.35f, 0.35f}, HitCase{"Full", 1, 1},
                                         HitCase{"Above", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The music starts while everything is on, so there is something to stop. The hit and the wall hit
// must then leave no entry between Play and Stop.
TEST_F(SoundsManagerTest, WithSoundsOffNothingPlaysButTheMusicStillStops) {
  SoundsScene level;
  level.manager().PlayBgMusic();
  level.Switch(PrefsKeys::SOUNDS, false);

  level.manager().PlayHitSound(1);
  level.manager().PlayWallHitSound();
  level.manager().StopBgMusic();

  // The outer parentheses keep the macro from splitting its arguments at the comma between the two
  // entries; braces alone do not protect it.
  EXPECT_EQ(level.audio.calls(), (Calls{Play("Music", "music", 1, true), Stop("Music", "music", true)}));
  EXPECT_FALSE(level.manager().bgMusicAudioSource->isPlaying());
}

TEST_F(SoundsManagerTest, TheMusicSwitchOnlyDecidesWhetherItStartsNotWhetherItStops) {
  SoundsScene level;
  level.Switch(PrefsKeys::MUSIC, false);
  level.manager().PlayBgMusic();
  EXPECT_TRUE(level.audio.calls().empty());

  level.Switch(PrefsKeys::MUSIC, true);
  // With sounds off and music on the music must still start: the two switches are independent.
  level.Switch(PrefsKeys::SOUNDS, false);
  level.manager().PlayBgMusic();
  level.Switch(PrefsKeys::MUSIC, false);
  EXPECT_TRUE(level.manager().bgMusicAudioSource->isPlaying()) << "switching music off does not stop it";

  // The music switch is off at this point, yet the stop must still reach the backend.
  level.manager().StopBgMusic();
  EXPECT_EQ(level.audio.calls(), (Calls{Play("Music", "music", 1, true), Stop("Music", "music", true)}));
}

TEST_F(SoundsManagerTest, TheLastSoundOnTheSharedSourceWinsWhileTheClickAndTheHitHaveTheirOwn) {
  SoundsScene level;
  SoundsManager& sounds = level.manager();

  sounds.PlayWallHitSound();
  sounds.PlayButtonClickSound();
  sounds.PlayHitSound(0.5f);
  sounds.PlayApplauseSound();

  // The wall hit used this source first; its clip and its volume of 0.5 have been replaced by the
  // applause's clip and 0.3.
  EXPECT_EQ(sounds.soundsAudioSource->clip, sounds.applauseSound);
  EXPECT_EQ(sounds.soundsAudioSource->volume, 0.3f);
  EXPECT_TRUE(sounds.buttonClickAudioSource->isPlaying());
  EXPECT_TRUE(sounds.hitAudioSource->isPlaying());
  EXPECT_EQ(sounds.hitAudioSource->clip->name, "slice") << "the hit keeps the clip the scene gave it";
}

}  // namespace
}  // namespace game
