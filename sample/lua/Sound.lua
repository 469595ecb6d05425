Sound = {}

-- The sound manager plays one clip at a time for each type, and type 0 is the music.
local types = {theme = 0, shot = 1, laser = 2, coin = 3}
local clips = {}

function Sound.Start()
  for name in pairs(types) do clips[name] = LuaHelper.GetResourceManager():LoadAudioClip("Sounds", name) end
  Sound.SetVolume(Sound.Volume())
  Sound.Play("theme")
end

function Sound.Play(name)
  LuaHelper.GetSoundManager():PlayAudio(clips[name], types[name], name == "theme", false)
end

function Sound.Volume()
  return Engine.StoredSettings.GetFloat("SoundVal", 0.6)
end

function Sound.SetVolume(volume)
  for _, setting in ipairs {"BgmVal", "SoundVal"} do
    Engine.StoredSettings.SetFloat(setting, volume)
    LuaHelper.GetSoundManager():SetAudioValue(setting, volume)
  end
end
