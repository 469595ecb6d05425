/*
 * Turns draw items into OpenGL calls, as few as the order of the items allows. Items with geometry
 * of their own are moved to world space and gathered into a batch while they look alike; a mesh or
 * another look flushes the batch first, so things are painted in the order given. Call then sets
 * program, states, winding and scissor for one draw. The batch is drawn with the target and view
 * in force at Flush, so flush before changing either, and after the last item.
 */
#include "engine/render/gpu/painter.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "base/numbers.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/gpu/gpu_texture.h"

namespace fenmo {
namespace {

// Whether two items can share one draw call. Transform and tint are not compared, because Append
// works them into the vertices. Two property blocks match by content, but an item with a block
// never matches one without.
bool LookAlike(const DrawItem& a, const DrawItem& b) {
  bool sameProperties =
      a.properties && b.properties ? *a.properties == *b.properties : a.properties == b.properties;
  return a.material == b.material && a.texture == b.texture && a.canvas == b.canvas && a.clip == b.clip &&
         sameProperties;
}

// Rounds the edges rather than the size, so that areas that touch leave no gap.
void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
  // An area from 0.4 to 10.6 covers pixels 0 to 11, and one that starts at 10.6 goes on from 11.
  // The narrow type bounds huge values, so the subtractions below cannot overflow.
  auto pixel = [](float edge) -> int { return Saturate<int16_t>(std::round(edge)); };
  int left = pixel(area.x);
  int bottom = pixel(area.y);
  set(left, bottom, std::max(pixel(area.Max().x) - left, 0), std::max(pixel(area.Max().y) - bottom, 0));
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetStates(const Shader::States& states) {
  Switch(GL_BLEND, states.blend != BlendMode::Opaque);
  // Additive adds the source, weighted by its alpha, to what is there; Alpha also fades what is
  // there by the rest; Multiply keeps only the product of the two.
  GLenum source = states.blend == BlendMode::Multiply ? GL_DST_COLOR : GL_SRC_ALPHA;
  GLenum destination = states.blend == BlendMode::Additive ? GL_ONE
                       : states.blend == BlendMode::Alpha  ? GL_ONE_MINUS_SRC_ALPHA
                                                           : GL_ZERO;
  // The target's alpha gathers coverage in every mode that blends: 0.5 over 0.5 gives 0.5 + 0.5 *
  // 0.5 = 0.75.
  glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  Switch(GL_CULL_FACE, states.cull != CullMode::Off);
  glCullFace(states.cull == CullMode::Front ? GL_FRONT : GL_BACK);

  Switch(GL_DEPTH_TEST, states.depth != DepthMode::Off);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(states.depth == DepthMode::Write);
}

}  // namespace

void Painter::SetTarget(RenderTexture* target) {
  target ? GpuTexture::DrawInto(*target) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Stays on for all that follows, so clears, too, are held to the box set last.
  glEnable(GL_SCISSOR_TEST);
}

void Painter::SetView(const Rect& viewport, const Matrix4& worldToClip) {
  viewport_ = viewport;
  worldToClip_ = worldToClip;
  SetBox(glViewport, viewport);
  // The viewport does not limit a clear, but the scissor box does.
  SetBox(glScissor, viewport);
}

void Painter::ClearColor(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepth() {
  // The last item may have switched depth writes off, and then the clear would do nothing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Painter::Paint(const DrawItem& item) {
  if (leader_ && (item.mesh || !LookAlike(*leader_, item))) Flush();
  if (item.mesh) return Call(item, GpuMesh::Of(*item.mesh), item.mesh->Parts()[item.meshPart]);
  if (!leader_) leader_ = &item;
  Append(item);
}

void Painter::Append(const DrawItem& item) {
  // With 4 vertices in the batch already, an item's indices 0 1 2 become 4 5 6.
  auto base = static_cast<uint32_t>(batch_.vertices.size());
  for (uint32_t index : item.geometry->indices) batch_.indices.push_back(base + index);
  // Works on a copy, so the item's own geometry stays as it was.
  for (Vertex vertex : item.geometry->vertices) {
    if (item.toWorld) vertex.position = *item.toWorld * Vector4(vertex.position, 1);
    if (item.tint != Color32()) vertex.color = vertex.color * item.tint;
    batch_.vertices.push_back(vertex);
  }
}

void Painter::Flush() {
  // Letting go of the leader first makes the next Paint start a new batch. Indices get into the
  // batch only after a leader is set, so it is not null where it is used below.
  const DrawItem* leader = std::exchange(leader_, nullptr);
  if (size_t count = batch_.indices.size()) {
    stream_.Fill(batch_, GL_STREAM_DRAW);
    Call(*leader, stream_, {0, count});
  }
  batch_.Clear();
}

void Painter::Call(const DrawItem& item, const GpuMesh& mesh, Mesh::Part part) {
  Shader* shader = Shown(item.material->GetShader());
  if (!shader) shader = Material::Default().GetShader().Get();
  GpuProgram::Of(*shader, item.material->Keywords()).Use(item, shader->Defaults(), worldToClip_);
  SetStates(shader->GetStates());
  // A negative determinant means that the transform mirrors, as a scale of (-1, 1, 1) does. That
  // reverses the winding of each triangle, and culling would take the wrong side.
  bool mirrored = item.mesh && item.toWorld && glm::determinant(*item.toWorld) < 0;
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  SetBox(glScissor, VisibleArea(item));
  mesh.Draw(part);

  ++statistics.drawCalls;
  statistics.triangles += static_cast<int>(part.count / 3);
}

// The part of the viewport that the item may touch, as a box for the scissor. The clip's corners
// are projected and the box drawn round them, so a clip that is turned on the screen lets through
// its whole bounding box.
Rect Painter::VisibleArea(const DrawItem& item) const {
  if (!item.clip) return viewport_;
  if (item.clip->width <= 0 || item.clip->height <= 0) return {};
  Matrix4 toClip = item.canvas ? worldToClip_ * *item.canvas : worldToClip_;
  // The lowest starts at 1 and the highest at 0, the far ends of the clamped range, so the first
  // corner replaces both.
  Vector2 min(1);
  Vector2 max(0);
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    Vector4 point = toClip * Vector4(item.clip->Min() + item.clip->Size() * corner, 0, 1);
    // From clip space, -1 to 1, to a fraction of the viewport: -0.5 becomes 0.25, which is 200
    // pixels into a width of 800.
    Vector2 fraction(Clamp01(point.x / point.w / 2 + 0.5f), Clamp01(point.y / point.w / 2 + 0.5f));
    min = glm::min(min, fraction);
    max = glm::max(max, fraction);
  }
  Vector2 corner = viewport_.Min() + min * viewport_.Size();
  Vector2 size = (max - min) * viewport_.Size();
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace fenmo
