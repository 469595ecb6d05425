#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace fenmo::Mixer {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;

enum class State { Untried, Open, Closed };

State state = State::Untried;
std::vector<int> freeChannels;

// The sound library prints every step of a failed search for a device, which is not ours to show: the
// warning below gives the cause that matters.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

bool Open() {
  if (state != State::Untried) return state == State::Open;
  if (Platform().headless) {
    // SDL would turn Ctrl-C into a window event, which nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  snd_lib_error_set_handler(IgnoreAlsaMessage);
  bool open = OpenDevice();
  if (open && Platform().headless) LogInfo("headless, so the game plays silent");
  if (!open) {
    LogWarning("there is no sound device, so the game is silent: {}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = OpenDevice();
  }
  // The mixer marks a pause with the tick count, and takes 0 for none.
  if (SDL_GetTicks() == 0) SDL_Delay(2);
  state = open ? State::Open : State::Closed;
  return open;
}

void Close() {
  if (std::exchange(state, State::Closed) != State::Open) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int TakeChannel() {
  static int made = 0;
  if (freeChannels.empty()) {
    if (made == Mix_AllocateChannels(-1)) Mix_AllocateChannels(made * 2);
    return made++;
  }
  int channel = freeChannels.back();
  freeChannels.pop_back();
  return channel;
}

void ReturnChannel(int channel) {
  Mix_HaltChannel(channel);
  freeChannels.push_back(channel);
}

}  // namespace fenmo::Mixer
