/*
 * Passes the component types of the effects to RegisterComponents, grouped by what they do. A new
 * effect needs both its header above and a place in one of the lists.
 */
#include "ui/effects/install.h"

#include "ui/effects/flow_light.h"
#include "ui/effects/gradients.h"
#include "ui/effects/gray.h"
#include "ui/effects/hit_area.h"
#include "ui/effects/mask_particle.h"
#include "ui/effects/outlines.h"
#include "ui/effects/particle_scaler.h"
#include "ui/effects/set_dirty.h"
#include "ui/effects/set_render_queue.h"
#include "ui/effects/shrink_text.h"
#include "ui/effects/skew_image.h"
#include "ui/effects/spotlight.h"
#include "ui/effects/text_spacing.h"

namespace fenmo {

void InstallEffects() {
  RegisterComponents<TextSpacing, UISkewImage, ShrinkText, SetDirty, HitArea>();
  RegisterComponents<UIFontGradient, Gradient, AngleGradient, CornerGradient>();
  // CopiedOutline cannot stand in this list: its Shifts is pure virtual, so only the classes
  // derived from it can be created.
  RegisterComponents<OutlineScript, EightWayOutline, BoxOutline, CircleOutline>();
  RegisterComponents<MaskParticle, Gray, SetRenderQueue, SetFlowTexMaterial, ParticleScaler,
                     GuideHighlightMask>();
}

}  // namespace fenmo
