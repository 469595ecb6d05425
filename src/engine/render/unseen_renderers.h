#pragma once

// Draws nothing, but tells a newcomer why a sprite, mesh or particle system does not show.
namespace fenmo {

// Warns of a renderer that no camera draws, once in the process for each cause: there is no camera at all,
// no camera's culling mask has the renderer's layer, or the renderer lies nearer or further than every
// camera that could draw it sees. It looks at the renderers enabled since its last call, and at all of
// them only when the cameras or their masks have changed; a layer or place changed later goes unseen.
// Called once a frame, headless too. Main thread only.
void WarnOfUnseenRenderers();

}  // namespace fenmo
