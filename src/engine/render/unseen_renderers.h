#pragma once

// Draws nothing, but tells a newcomer why a sprite, mesh or particle system does not show.
namespace fenmo {

// Warns of a renderer that no camera draws: once in the process when there is no camera at all, and once
// when no camera's culling mask has the renderer's layer. It looks at the renderers enabled since its last
// call, and at all of them only when the cameras or their masks have changed; a layer changed later goes
// unseen. Called once a frame, headless too. Main thread only.
void WarnOfUnseenRenderers();

}  // namespace fenmo
