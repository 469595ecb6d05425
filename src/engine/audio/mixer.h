#pragma once

// The sound device and its channels. Main thread only; the mixing itself runs on the device's thread.
namespace fenmo::Mixer {

// Opens the device unless it is open. Headless, or when there is none, sounds are mixed and thrown away,
// so they take their time as usual. False only when even that fails.
bool Open();
void Close();

// A channel is its taker's until it is given back. There are as many as are wanted.
int TakeChannel();
void ReturnChannel(int channel);

}  // namespace fenmo::Mixer
