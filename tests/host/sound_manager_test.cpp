/*
 * Checks the sound manager through its audio sources, of which it keeps one for the music, type 0,
 * and one for each type of effect. The scripts play, stop and delete clips, and Sources() then
 * puts the clip, state and volume of every source into one string to compare. Volumes come from
 * the stored settings BgmVal and SoundVal and count as 0 until something is stored.
 */
#include "engine/platform/stored_settings.h"
#include "support/fixture.h"
#include "support/wav.h"

namespace fenmo {
namespace {

class SoundManagerTest : public SandboxTest {
 protected:
  // Each clip lasts 10 ms, so the tests play them looped: one that could end by itself might have ended
  // before its state is read.
  void SetUp() override {
    for (std::string name : {"theme", "coin", "shot"})
      PutAppFile("Builtin/" + name + ".wav", SteadyWav(100, 441));
    StartHost();
    Lua(R"(
      sound = LuaHelper.GetSoundManager()
      theme, coin, shot = Engine.Load("theme"), Engine.Load("coin"), Engine.Load("shot"))");
  }

  // The music first.
  std::string Sources() {
    // A source reads as clip, state and volume: "coin>0.5" plays, "coin|0.5" is stopped, and "-|0"
    // has no clip.
    return Lua(R"(
      local texts = {}
      for i, source in ipairs(sound:GetComponents("AudioSource")) do
        texts[i] = (source.clip and source.clip.name or "-") .. (source.isPlaying and ">" or "|") .. source.volume
      end
      return table.concat(texts, " "))");
  }
};

TEST_F(SoundManagerTest, EachTypeHasOneSourceAtTheStoredVolume) {
  StoredSettings::SetFloat("SoundVal", 0.5f);
  Lua("sound:PlayAudio(theme, 0, true, false) sound:PlayAudio(coin, 1, true, false) sound:PlayAudio(coin, 2, "
      "true, false)");
  // Only the volume of the effects is stored so far, so the music plays at 0.
  EXPECT_EQ(Sources(), "theme>0 coin>0.5 coin>0.5");
  Lua("sound:SetAudioValue('BgmVal', 1) sound:SetAudioValue('other', 0.25)");
  // The last argument asks to wait for a clip that is playing. Type 1 already plays "coin" and is
  // left alone at 0.25, while "shot" replaces the clip of type 2 and starts at the stored 0.5.
  Lua("sound:PlayAudio(coin, 1, true, true) sound:PlayAudio(shot, 2, true, true)");
  EXPECT_EQ(Sources(), "theme>1 coin>0.25 shot>0.5") << "only another clip cuts in on one that is waited for";
  // Stopping by name leaves the music playing, and UpdateAudioVal() takes "coin" from 0.25 back to
  // the stored 0.5.
  Lua("sound:StopAudio('coin', true) sound:StopAudio('theme', true) sound:UpdateAudioVal()");
  EXPECT_EQ(Sources(), "theme>1 coin|0.5 shot>0.5");
  // "coin" is found although it is stopped. The name must match in case, and the music is not
  // looked at.
  EXPECT_EQ(Lua("return sound:AudioIsTrue('coin'), sound:AudioIsTrue('Coin'), sound:AudioIsTrue('theme')"),
            "true, false, false");
  EXPECT_THAT(LuaError("sound:AddSource(2)"), HasSubstr("has a source already"));

  // With false, StopAudio() lets the clip go on. Type 2 can be played again after DeleteAudio(),
  // with a new source.
  Lua("sound:StopAudio('coin', false) sound:DeleteAudio('shot') sound:PlayAudio(theme, 2, true, false)");
  RunFrames();
  EXPECT_EQ(Sources(), "theme>1 coin>0.5 theme>0.5");
}

TEST_F(SoundManagerTest, AudioDataIsLoadedAndUnloadedForEveryClipInUse) {
  Lua("sound:PlayAudio(theme, 0, true, false) sound:PlayAudio(coin, 1, true, false) sound:AddSource(2)");
  constexpr auto loaded = "return theme.isAudioDataLoaded, coin.isAudioDataLoaded, shot.isAudioDataLoaded";
  // LoadAll() brings back the clips that a source holds. No source has "shot", so it stays
  // unloaded.
  Lua("theme:UnloadAudioData() coin:UnloadAudioData() shot:UnloadAudioData() sound:LoadAll()");
  EXPECT_EQ(Lua(loaded), "true, true, false");
  Lua("sound:StopAll()");
  EXPECT_EQ(Lua(loaded), "false, false, false");
  // StopAll() takes the clips away but keeps the sources. The last one was added without playing
  // anything, so its volume of 1 was never set from the settings.
  EXPECT_EQ(Sources(), "-|0 -|0 -|1");
}

TEST_F(SoundManagerTest, AClipThatPlaysSilentForWantOfAStoredVolumeIsWarnedOfOnce) {
  Lua("Engine.StoredSettings.SetFloat('BgmVal', 0.5) sound:PlayAudio(coin, 1, true, false)");
  Lua("Engine.StoredSettings.DeleteKey('BgmVal') sound:PlayAudio(nil, 2, true, false)");
  EXPECT_THAT(Log(), Not(HasSubstr("volume 0"))) << "one volume is stored, and then nothing plays";

  Lua("sound:PlayAudio(shot, 1, true, false) sound:PlayAudio(theme, 0, true, false)");
  // The music heads the list although it was played last.
  EXPECT_EQ(Sources(), "theme>0 shot>0 -|0");
  EXPECT_THAT(Log(), Not(HasSubstr("\"theme\" plays at volume 0")));
  EXPECT_THAT(Log(), HasSubstr("the clip \"shot\" plays at volume 0, as no volume is stored yet: store one "
                               "from 0 to 1 for the music and one for the effects, such as "
                               "Engine.StoredSettings.SetFloat(\"BgmVal\", 1) and "
                               "Engine.StoredSettings.SetFloat(\"SoundVal\", 1)\n"));

  // "coin" takes over the source of "shot" at the new volume. The music stays at 0, as BgmVal is
  // still not stored.
  Lua("Engine.StoredSettings.SetFloat('SoundVal', 0.75) sound:PlayAudio(coin, 1, true, false)");
  EXPECT_EQ(Sources(), "theme>0 coin>0.75 -|0");
}

}  // namespace
}  // namespace fenmo
