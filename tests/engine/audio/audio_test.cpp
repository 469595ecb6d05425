/*
 * Plays small WAV and Ogg files through the engine and judges what is heard by one sample of
 * SDL_mixer's finished mix. SetUp writes the files before the engine starts, Source spawns an
 * object that holds one AudioSource, and MixReaches waits for the sample to come near a level.
 * SteadyWav's sound has a constant level, so the expected mix is the sum of level times volume
 * over the playing sources.
 */
#include <SDL_mixer.h>

#include <atomic>

#include "engine/assets/bundle.h"
#include "engine/audio/audio_source.h"
#include "support/fixture.h"
#include "support/program.h"
#include "support/wav.h"

namespace fenmo {
namespace {

// Atomic because SDL_mixer calls the post-mix function on its audio thread while the test polls
// the value.
std::atomic<int> firstMixedSample;

class AudioTest : public SandboxTest {
 protected:
  void SetUp() override {
    PutAppFile("Builtin/loud.wav", SteadyWav(8000, 4410));
    PutAppFile("Builtin/soft.wav", SteadyWav(100, 4410));
    PutAppFile("Builtin/steady.ogg", ReadFile(SourcePath("tests/engine/audio/steady.ogg")));
    PutAppFile("Builtin/broken.ogg", "OggS and nothing more");
    StartEngine();
  }

  AudioSource& Source(std::string_view fields) {
    return Spawn(fmt::format(R"({{"components": [{{"type": "AudioSource", {}}}]}})", fields))
        .RequireComponent<AudioSource>();
  }

  static bool MixReaches(int level) {
    Mix_SetPostMix([](void*, Uint8* mixed, int) { firstMixedSample = *reinterpret_cast<Sint16*>(mixed); },
                   nullptr);
    return RunUntil([level] { return std::abs(firstMixedSample - level) <= 20; });
  }
};

TEST_F(AudioTest, SourcesAreMixedAtTheirVolumes) {
  AudioSource& loud = Source(R"("clip": "loud", "loop": true, "volume": 0.5)");
  for (int i = 0; i < 20; ++i) Source(R"("clip": "soft", "loop": true)");
  EXPECT_DOUBLE_EQ(loud.Clip()->Length(), 0.1);
  // 8000 at volume 0.5 gives 4000, and twenty soft sources at 100 add 2000.
  ASSERT_TRUE(MixReaches(6000));
  loud.Pause();
  EXPECT_FALSE(loud.IsPlaying());
  ASSERT_TRUE(MixReaches(2000));
  // A volume of 7 counts as 1, so the mix becomes 8000 + 2000.
  loud.SetVolume(7);
  loud.Play();
  ASSERT_TRUE(MixReaches(10000));

  // Unloading the clip silences all twenty of its sources at once, which takes 2000 off the mix.
  FindAsset<AudioClip>("soft")->Unload();
  ASSERT_TRUE(MixReaches(8000));
  Destroy(loud.Owner());
  ASSERT_TRUE(MixReaches(0));
}

// The file is SteadyWav's sound at level 8000, but 0.2 s long at 11,025 Hz, encoded by oggenc.
TEST_F(AudioTest, AnOggFileIsDecodedAtTheMixersRateAndPlayed) {
  AudioSource& source = Source(R"("clip": "steady", "loop": true, "volume": 0.25)");
  EXPECT_NEAR(source.Clip()->Length(), 0.2, 0.01);
  EXPECT_TRUE(MixReaches(2000));
}

TEST_F(AudioTest, WithoutADeviceAClipStillLoadsPlaysAndEnds) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", true);
  AudioSource& source = Source(R"("clip": "loud", "loop": true)");
  EXPECT_THAT(Log(), HasSubstr("no sound device"));
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(source.Clip()->UnloadAudioData());
  EXPECT_FALSE(source.IsPlaying());

  source.loop = false;
  // Play loads the unloaded samples again, and without the loop the clip comes to its end though
  // no device consumes it.
  source.Play();
  EXPECT_TRUE(source.Clip()->IsAudioDataLoaded());
  EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
}

TEST_F(AudioTest, ADamagedOrMissingSoundIsNamedAndSilent) {
  for (std::string name : {"broken", "absent"}) {
    AudioSource& source = Source(R"("clip": ")" + name + '"');
    EXPECT_THAT(TakeErrors(), HasSubstr(name));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Clip()->LoadAudioData());
  }
}

}  // namespace
}  // namespace fenmo
