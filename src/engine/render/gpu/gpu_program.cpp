/*
 * Compiles a shader's source into an OpenGL program and sets its uniforms for each item drawn. Of
 * keeps one program for each list of keywords, in the shader itself. Link wraps the source in text
 * of its own, which declares the common uniforms and varyings and holds main for both stages, so a
 * source must define Shade and may define Displace. The constructor lists the active uniforms
 * once, and Use walks that list, looking up each value by its id.
 */
#include "engine/render/gpu/gpu_program.h"

#include <glm/matrix.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/core/clock.h"
#include "engine/render/gpu/gpu_texture.h"

namespace fenmo {
namespace {

// Goes into both stages after the keywords. VARYING makes the same declarations outputs of the
// vertex stage and inputs of the fragment stage, so the two cannot drift apart. The line directive
// at the end restarts the count, so that the compiler's complaints give line numbers within the
// shader's own source.
constexpr std::string_view preamble = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 _ObjectToWorld, _WorldToClip, _WorldToCanvas;
uniform float _Time;
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif
VARYING vec4 color;
VARYING vec2 uv, uv1, uv2, canvasPosition;
VARYING vec3 worldPosition, normal;
#line 1
)";

// The locations must change together with the Attribute numbers in gpu_mesh.cpp. The normal is not
// normalized after the matrix is applied, so a scaled object passes on normals of another length.
constexpr std::string_view vertexMain = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv1;
layout(location = 4) in vec2 inUv2;
layout(location = 5) in vec3 inNormal;
void main() {
  color = inColor;
  uv = inUv;
  uv1 = inUv1;
  uv2 = inUv2;
  normal = mat3(_ObjectToWorld) * inNormal;
  vec4 world = _ObjectToWorld * vec4(Displace(inPosition), 1);
  worldPosition = world.xyz;
  canvasPosition = (_WorldToCanvas * world).xy;
  gl_Position = _WorldToClip * world;
}
)";

constexpr std::string_view fragmentMain = R"(
out vec4 outColor;
void main() { outColor = Shade(); }
)";

constexpr std::string_view noDisplacement = "vec3 Displace(vec3 position) { return position; }";

// Returns the compiler's complaints when it fails.
std::string AttachStage(GLuint program, GLenum stage, const std::string& text) {
  GLuint shader = glCreateShader(stage);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Stays empty when the stage compiles. A failed stage is attached all the same, so that Link can
  // gather the complaints of both stages before it throws.
  char complaints[2048] = "";
  if (!compiled) glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
  glAttachShader(program, shader);
  // An attached shader is only marked here, and goes when the program is deleted.
  glDeleteShader(shader);
  return complaints;
}

// The caller owns the program returned. On failure the program is deleted before the Error is
// thrown, so nothing is left behind.
GLuint Link(std::string_view source, const std::vector<std::string>& keywords) {
  std::string defines;
  for (const std::string& keyword : keywords) defines += fmt::format("#define {}\n", keyword);
  auto text = [&](std::string_view stage, std::string_view body, std::string_view main) {
    // GLSL ES requires the version on the very first line, and the keywords must be defined before
    // the body that tests them.
    return fmt::format("#version 300 es\n#define {}\n{}{}{}\n{}", stage, defines, preamble, body, main);
  };

  GLuint program = glCreateProgram();
  // The search is for exactly this text, so a Displace spaced in another way is not found. A
  // source that has it is compiled in both stages and must be valid in both; any other goes into
  // the fragment stage alone.
  std::string_view vertexBody = Contains(source, "vec3 Displace(") ? source : noDisplacement;
  std::string complaints = AttachStage(program, GL_VERTEX_SHADER, text("VERTEX", vertexBody, vertexMain));
  complaints += AttachStage(program, GL_FRAGMENT_SHADER, text("FRAGMENT", source, fragmentMain));
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;

  char linkComplaints[2048] = "";
  glGetProgramInfoLog(program, sizeof linkComplaints, nullptr, linkComplaints);
  glDeleteProgram(program);
  // A stage that failed makes the link fail too, and its own complaints say more than the link's.
  throw Error(complaints.empty() ? linkComplaints : complaints);
}

// The value is held as four numbers whatever the type, and the uniform takes as many as it has
// room for. A type not listed, such as an ivec2, is left unset.
void SetNumbers(GLint location, GLenum type, Vector4 value) {
  switch (type) {
    case GL_FLOAT:
      return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(location, value.x, value.y, value.z, value.w);
    case GL_INT:
    case GL_BOOL:
      return glUniform1i(location, Saturate<int>(value.x));
  }
}

// A sampler that is given no texture reads white.
void SetSampler(GLint location, int unit, Texture* texture) {
  static Texture white(1, 1);
  // The unit must be chosen first, since Bind works on whichever unit is active.
  glActiveTexture(GL_TEXTURE0 + unit);
  GpuTexture::Bind(texture ? *texture : white);
  glUniform1i(location, unit);
}

void SetMatrix(GLint location, const Matrix4& matrix) {
  // The matrix is stored column by column, as OpenGL expects, so it is not transposed.
  glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
}

}  // namespace

GpuProgram& GpuProgram::Of(Shader& shader, const std::vector<std::string>& keywords) {
  // A reference into the shader's own table, so that assigning to it below stores the program.
  std::unique_ptr<GpuCopy>& variant = shader.variants_[keywords];
  try {
    if (!variant) variant = std::make_unique<GpuProgram>(shader.Source(), keywords);
  } catch (const Error& error) {
    LogError("the shader \"{}\" does not compile: {}", shader.FullName(), Trim(error.what()));
    // The placeholder is stored under the same keywords, so later calls find it and neither
    // compile nor log again.
    variant = std::make_unique<GpuProgram>(Shader::MakePlaceholder()->Source(), std::vector<std::string>());
  }
  return static_cast<GpuProgram&>(*variant);
}

// The name must be declared before the locations, which are looked up in it. A uniform that the
// program does not use gets location -1, and OpenGL ignores what is set there.
GpuProgram::GpuProgram(const std::string& source, const std::vector<std::string>& keywords)
    : name_(Link(source, keywords)),
      objectToWorld_(glGetUniformLocation(name_, "_ObjectToWorld")),
      worldToClip_(glGetUniformLocation(name_, "_WorldToClip")),
      worldToCanvas_(glGetUniformLocation(name_, "_WorldToCanvas")),
      time_(glGetUniformLocation(name_, "_Time")) {
  ListProperties();
}

GpuProgram::~GpuProgram() {
  if (HasGraphicsContext()) glDeleteProgram(name_);
}

void GpuProgram::ListProperties() {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[256] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, i, sizeof name, nullptr, &size, &type, name);
    GLint location = glGetUniformLocation(name_, name);
    // Use sets the matrices and the time itself, so they are no properties. This leaves out a
    // shader's own mat4 too, which then gets no value.
    if (type != GL_FLOAT_MAT4 && location != time_) properties_.push_back({name, location, type});
  }
}

void GpuProgram::Use(const DrawItem& item, const PropertyBlock& defaults, const Matrix4& worldToClip) const {
  // The uniform calls below act on the current program, so this comes first.
  glUseProgram(name_);
  // A batch's vertices are in world space already.
  SetMatrix(objectToWorld_, item.mesh && item.toWorld ? *item.toWorld : Matrix4(1));
  SetMatrix(worldToClip_, worldToClip);
  // The inverse is worked out only for a program that reads it. Without a canvas, canvasPosition
  // is the position in the world.
  if (worldToCanvas_ >= 0) SetMatrix(worldToCanvas_, item.canvas ? glm::inverse(*item.canvas) : Matrix4(1));
  glUniform1f(time_, static_cast<float>(Time::SinceSceneLoad()));

  static const PropertyId mainTexture = "_MainTex";
  const PropertyBlock& material = item.material->Properties();
  int units = 0;
  for (const auto& [id, location, type] : properties_) {
    bool overridden = item.properties && item.properties->Find(id);
    // The item's own properties win over the material's, and those over the shader's defaults. For
    // the main texture, the item's texture goes before all three.
    const PropertyBlock& holder = overridden ? *item.properties : material.Find(id) ? material : defaults;
    if (type == GL_SAMPLER_2D) {
      SetSampler(location, units++,
                 item.texture && id == mainTexture ? item.texture : Shown(holder.GetTexture(id)));
    } else {
      SetNumbers(location, type, holder.GetVector(id));
    }
  }
}

}  // namespace fenmo
