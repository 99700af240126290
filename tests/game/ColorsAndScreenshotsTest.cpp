/*
 * Checks three things a desktop run relies on: colours read from hex text, screenshots taken with
 * the K key, and the audio source that plays the shutter. The colour and file name tests are
 * tables fed to static functions. The screenshot and audio tests build a small scene through
 * SceneFixture, hand their own keyboard, clock, audio and capture objects to the application's
 * services, then step frames and compare what those objects recorded. The fakes stay under the
 * test's control after they are handed over, so a test can change the key or the time between
 * frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/NoFrameCapture.h"
#include "engine/platform/NoKeyboard.h"
#include "engine/platform/ScreenCapture.h"
#include "game/anim/Colors.h"
#include "game/managers/SimpleScreenshoter.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using testing_support::SceneFixture;

// --- Colors ---------------------------------------------------------------------------------

struct HexCase {
  const char* hex;
  engine::Color expected;
};

// Uses the same float division that FromHex has to match, because the channels are compared
// exactly. Hex 76 is 7 * 16 + 6 = 118, so it becomes 118 / 255, about 0.463.
constexpr float Byte(int value) { return static_cast<float>(value) / 255.0f; }

class FromHexTest : public testing::TestWithParam<HexCase> {};

TEST_P(FromHexTest, ReadsTheChannelPairs) {
  const engine::Color color = Colors::FromHex(GetParam().hex);
  const engine::Color& expected = GetParam().expected;
  EXPECT_EQ(color.r, expected.r);
  EXPECT_EQ(color.g, expected.g);
  EXPECT_EQ(color.b, expected.b);
  EXPECT_EQ(color.a, expected.a);
}

// Six digits carry no alpha, so the last channel is expected to be fully opaque.
const engine::Color kBossPink{1, 0, Byte(118), 1};
// Hex 80 is 128, so alpha is 128 / 255, slightly more than one half.
const engine::Color kHalfBossPink{1, 0, Byte(118), Byte(128)};

// Pairs are cut by position before they are read, so blanks take up places. " f0 076" splits into
// " f", "0 " and "07", giving 15, 0 and 7, and the final 6 is a lone seventh character.
INSTANTIATE_TEST_SUITE_P(
    Colors, FromHexTest,
    testing::Values(HexCase{"ff0076", kBossPink}, HexCase{"FF0076", kBossPink}, HexCase{"fF0076", kBossPink},
                    HexCase{"ff007680", kHalfBossPink}, HexCase{"FF007680", kHalfBossPink},
                    HexCase{"ff00761", kBossPink},           // a lone seventh is ignored
                    HexCase{"ff007680a1b2", kHalfBossPink},  // so is all after the eighth
                    HexCase{" f0 076", {Byte(15), 0, Byte(7), 1}},
                    HexCase{"0A1b2C", {Byte(10), Byte(27), Byte(44), 1}},
                    HexCase{"000000", engine::Color::black()}));

// Covers lengths 5, 0 and 1. The ADD_FAILURE line is reached only when nothing was thrown, and an
// exception of another type leaves the handler and fails the test.
TEST(FromHexFailureTest, ATextShorterThanSixFailsWithItsLength) {
  for (const char* hex : {"ff007", "", "f"}) {
    SCOPED_TRACE(hex);
    try {
      Colors::FromHex(hex);
      ADD_FAILURE() << "no failure";
    } catch (const FormatException& error) {
      EXPECT_STREQ(error.what(), "Needs a string with a length of at least 6");
    }
  }
}

TEST(FromHexFailureTest, APairThatIsNoHexNumberFailsNamingIt) {
  struct BadPair {
    const char* hex;
    const char* pair;
  };
  // The whole text must be cut into pairs before judging it: "ff-176" gives "ff", "-1" and "76",
  // and the middle one is rejected although a signed number parser would accept it.
  const BadPair cases[] = {
      {"#ff0076", "#f"},                                       // no leading sign: the first pair is "#f"
      {"gg0076", "gg"},   {"ff0x76", "0x"}, {"ff00  ", "  "},  // white space but no digits
      {"ff0076zz", "zz"},                                      // a bad alpha pair
      {"ff-176", "-1"},
  };
  for (const BadPair& c : cases) {
    SCOPED_TRACE(c.hex);
    try {
      Colors::FromHex(c.hex);
      ADD_FAILURE() << "no failure";
    } catch (const std::invalid_argument& error) {
      // Callers may catch either type, so the error has to arrive as std::invalid_argument and
      // still be a FormatException.
      EXPECT_NE(dynamic_cast<const FormatException*>(&error), nullptr);
      // The quotes are part of the search, so the message must name exactly the bad pair and not
      // merely contain its characters.
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.pair + "\""), std::string::npos)
          << error.what();
    }
  }
}

// --- Screenshots ----------------------------------------------------------------------------

TEST(ScreenshotNameTest, IsMadeOfTheLocalDateAndTimeWithoutLeadingZerosOrYear) {
  struct NameCase {
    engine::LocalDateTime now;
    const char* name;
  };
  // The first two rows differ only in the year and share one name, so shots taken at the same
  // moment of different years collide.
  const NameCase cases[] = {
      {{2024, 7, 4, 9, 5, 3}, "screenshot_7-4_9-5-3.png"},
      {{1999, 7, 4, 9, 5, 3}, "screenshot_7-4_9-5-3.png"},
      {{2025, 12, 31, 23, 59, 59}, "screenshot_12-31_23-59-59.png"},
      {{2025, 1, 1, 0, 0, 0}, "screenshot_1-1_0-0-0.png"},
      {{2025, 10, 20, 10, 30, 40}, "screenshot_10-20_10-30-40.png"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(SimpleScreenshoter::FileName("screenshot", c.now), c.name);
  }
}

// Reports K as pressed on every query while kDown is set. It does not detect the edge of a press
// itself, so whoever sets the flag must clear it after one frame.
class KeyboardWithK final : public engine::Keyboard {
 public:
  bool kDown = false;
  bool GetKeyDown(engine::KeyCode key) const override { return key == engine::KeyCode::K && kDown; }
};

// Time stands still until a test assigns now, which makes the file names predictable.
class StoppedClock final : public engine::Clock {
 public:
  engine::LocalDateTime now{2024, 7, 4, 9, 5, 3};
  engine::LocalDateTime Now() const override { return now; }
};

// Saves nothing; notes each name it was given and how many sounds had been asked for by then.
class RecordingCapture final : public engine::ScreenCapture {
 public:
  explicit RecordingCapture(const engine::RecordingAudioBackend& audio) : audio_(&audio) {}

  // Both vectors grow together, so the same index in each belongs to the same save. The result
  // claims success with an invented path, and no file is touched.
  engine::CaptureResult SaveFrame(const std::string& fileName) override {
    names.push_back(fileName);
    soundsBeforeSave.push_back(audio_->calls().size());
    return {true, "/shots/" + fileName, {}};
  }

  std::vector<std::string> names;
  // Counts all audio calls so far, not those since the previous save.
  std::vector<std::size_t> soundsBeforeSave;

 private:
  // Not owned; the backend has to outlive this capture.
  const engine::RecordingAudioBackend* audio_;
};

// Lasts 0.3 seconds, which the playing time test below depends on. Sources hold its address, so it
// must live as long as the scenes do.
const engine::AudioClip kShutter{"shutter", 0.3f};

// The screenshot object of a desktop run, with its shutter sound.
class ScreenshotFixture {
 public:
  // The scene is built first, while fixture_ is constructed, and the services are replaced in the
  // body before any test steps a frame.
  ScreenshotFixture()
      : fixture_([](engine::Scene& scene) {
          engine::GameObject& camera = scene.CreateObject("camera");
          engine::AudioSource& shutter = camera.AddComponent<engine::AudioSource>();
          shutter.clip = &kShutter;
          shutter.volume = 0.8f;
          camera.AddComponent<SimpleScreenshoter>().audioSource = &shutter;
        }) {
    engine::Services& services = fixture_.application().services();
    services.SetAudio(audio);
    services.SetKeyboard(keyboard);
    services.SetClock(clock);
    services.SetScreenCapture(capture);
  }

  // Holds the key for exactly one frame. Left down, it would count as a new press in each
  // following frame.
  void PressK() {
    keyboard.kDown = true;
    fixture_.Frames(1);
    keyboard.kDown = false;
  }

  engine::Services& services() { return fixture_.application().services(); }
  SceneFixture& fixture() { return fixture_; }

  // These objects are declared before fixture_, so they are destroyed after the application whose
  // services refer to them.
  engine::RecordingAudioBackend audio;
  KeyboardWithK keyboard;
  StoppedClock clock;
  RecordingCapture capture{audio};

 private:
  SceneFixture fixture_;
};

// The sound counts 1 and 2 prove the order: had the frame been saved before the shutter sounded,
// they would be 0 and 1.
TEST(SimpleScreenshoterTest, EachPressOfKSoundsTheShutterThenSavesTheFrame) {
  ScreenshotFixture desktop;
  desktop.fixture().Frames(10);
  EXPECT_TRUE(desktop.capture.names.empty());

  desktop.PressK();
  desktop.fixture().Frames(5);
  desktop.PressK();

  // The clock does not move between the presses, so both saves ask for the same name; nothing is
  // added to tell them apart.
  const std::vector<std::string> sameSecond(2, "screenshot_7-4_9-5-3.png");
  EXPECT_EQ(desktop.capture.names, sameSecond);
  EXPECT_EQ(desktop.capture.soundsBeforeSave, (std::vector<std::size_t>{1, 2}));
  const engine::AudioCall shutter{engine::AudioCall::Kind::Play, "camera", "shutter", 0.8f, false};
  EXPECT_EQ(desktop.audio.calls(), (std::vector<engine::AudioCall>{shutter, shutter}));
}

// The time is changed after the scene was built, so a name prepared at creation would fail here.
TEST(SimpleScreenshoterTest, NamesTheFileAfterTheTimeOfThePress) {
  ScreenshotFixture desktop;
  desktop.clock.now = {2024, 12, 25, 18, 0, 42};

  desktop.PressK();

  EXPECT_EQ(desktop.capture.names, std::vector<std::string>{"screenshot_12-25_18-0-42.png"});
}

// The copy's audioSource has to be redirected to the source on the copy. If it still pointed at
// the original, the first expectation would fail. The original is switched off so that only one
// screenshoter answers the key.
TEST(SimpleScreenshoterTest, ACopySoundsItsOwnShutter) {
  ScreenshotFixture desktop;
  engine::GameObject& original = *desktop.fixture().scene().Find("camera");
  engine::GameObject& copy = desktop.fixture().scene().Instantiate(original);
  original.SetActive(false);

  desktop.PressK();

  EXPECT_TRUE(copy.GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_FALSE(original.GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(desktop.capture.names.size(), 1u);
}

// Replaces the fixture's keyboard before the first frame, so K can never be reported during the 30
// frames.
TEST(SimpleScreenshoterTest, APhoneWithoutKeyboardNeverTakesOne) {
  ScreenshotFixture phone;
  const engine::NoKeyboard noKeys;
  phone.services().SetKeyboard(noKeys);

  phone.fixture().Frames(30);

  EXPECT_TRUE(phone.capture.names.empty());
  EXPECT_TRUE(phone.audio.calls().empty());
}

TEST(SimpleScreenshoterTest, AHeadlessRunSaysWhyNothingWasSavedAndWritesNoFile) {
  ScreenshotFixture headless;
  engine::NoFrameCapture noFrame;
  headless.services().SetScreenCapture(noFrame);
  const std::filesystem::path name = "screenshot_7-4_9-5-3.png";
  // The name is relative to the working directory, so a file left there earlier would make the
  // last check meaningless; the test stops at once in that case.
  ASSERT_FALSE(std::filesystem::exists(name));

  // Only the press runs while stderr is captured, because the text is compared in full.
  testing::internal::CaptureStderr();
  headless.PressK();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_EQ(
      errors,
      "slice-runner: screenshot screenshot_7-4_9-5-3.png not saved: no frame to capture in a headless run\n");
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(NoFrameCaptureTest, ReportsThatItHasNoFrameAndWritesNothing) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "no-frame-capture";
  // Clears what an interrupted run may have left, since the test ends by requiring an empty
  // folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  engine::NoFrameCapture capture;
  const engine::CaptureResult result = capture.SaveFrame((folder / "shot.png").string());

  EXPECT_FALSE(result.saved);
  EXPECT_EQ(result.error, "no frame to capture in a headless run");
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

// The real time is unknown to the test, so only the range of each field is checked.
TEST(SystemClockTest, GivesACalendarDateAndAWallClockTime) {
  const engine::LocalDateTime now = engine::SystemClock().Now();

  EXPECT_GE(now.year, 2024);
  EXPECT_GE(now.month, 1);
  EXPECT_LE(now.month, 12);
  EXPECT_GE(now.day, 1);
  EXPECT_LE(now.day, 31);
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);  // a leap second
}

// --- The shutter's audio source -------------------------------------------------------------

class AudioSourceFixture {
 public:
  AudioSourceFixture()
      : fixture_([this](engine::Scene& scene) {
          source_ = &scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
          source_->clip = &kShutter;
        }) {
    fixture_.application().services().SetAudio(audio);
  }

  engine::AudioSource& source() { return *source_; }
  SceneFixture& fixture() { return fixture_; }

  engine::RecordingAudioBackend audio;

 private:
  // Must stay declared before fixture_. The scene callback assigns it while fixture_ is being
  // constructed, and in the reverse order the nullptr initialiser would run afterwards and wipe
  // the pointer.
  engine::AudioSource* source_ = nullptr;
  SceneFixture fixture_;
};

// The clip lasts 0.3 seconds: it still plays at 0.25 and has ended at 0.35, although a time scale
// of 0 freezes game time.
TEST(AudioSourceTest, AClipPlaysForItsLengthInRealTimeEvenWhenTheGameIsPaused) {
  AudioSourceFixture speaker;
  speaker.fixture().time().SetTimeScale(0);

  speaker.source().Play();
  speaker.fixture().RunFor(0.25);
  EXPECT_TRUE(speaker.source().isPlaying());
  speaker.fixture().RunFor(0.1);
  EXPECT_FALSE(speaker.source().isPlaying());
}

// Two seconds is more than six lengths of the clip, so only looping can keep it playing. The stop
// is recorded with the same clip, volume and loop flag as the play.
TEST(AudioSourceTest, ALoopPlaysUntilStoppedAndTheBackendHearsBothInOrder) {
  AudioSourceFixture speaker;
  speaker.source().loop = true;
  speaker.source().volume = 0.5f;

  speaker.source().Play();
  speaker.fixture().RunFor(2);
  EXPECT_TRUE(speaker.source().isPlaying());
  speaker.source().Stop();

  EXPECT_FALSE(speaker.source().isPlaying());
  const std::vector<engine::AudioCall> expected{
      {engine::AudioCall::Kind::Play, "speaker", "shutter", 0.5f, true},
      {engine::AudioCall::Kind::Stop, "speaker", "shutter", 0.5f, true},
  };
  EXPECT_EQ(speaker.audio.calls(), expected);
}

// The size is asserted before the second call is read, because indexing a shorter list would be
// undefined.
TEST(AudioSourceTest, DeactivatingItsObjectSilencesAPlayingSource) {
  AudioSourceFixture speaker;
  speaker.source().loop = true;
  speaker.source().Play();

  speaker.source().gameObject().SetActive(false);

  EXPECT_FALSE(speaker.source().isPlaying());
  ASSERT_EQ(speaker.audio.calls().size(), 2u);
  EXPECT_EQ(speaker.audio.calls()[1].kind, engine::AudioCall::Kind::Stop);
}

// Play must return without reaching the backend, not merely leave the source silent.
TEST(AudioSourceTest, WithoutAClipNothingPlays) {
  AudioSourceFixture speaker;
  speaker.source().clip = nullptr;

  speaker.source().Play();

  EXPECT_FALSE(speaker.source().isPlaying());
  EXPECT_TRUE(speaker.audio.calls().empty());
}

}  // namespace
}  // namespace game
