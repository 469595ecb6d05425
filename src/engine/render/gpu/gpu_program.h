#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gpu/gl_object.h"

namespace fenmo {

// A shader, compiled for one set of keywords.
class GpuProgram final : public GpuCopy {
 public:
  // One that does not compile is logged, once, and draws magenta.
  static GpuProgram& Of(Shader& shader, const std::vector<std::string>& keywords);

  GpuProgram(const std::string& source, const std::vector<std::string>& keywords);
  ~GpuProgram() override;

  // Makes it current, with every uniform set for the item.
  void Use(const DrawItem& item, const PropertyBlock& defaults, const Matrix4& worldToClip) const;

 private:
  struct Property {
    PropertyId id;
    GLint location;
    GLenum type;
  };

  void ListProperties();

  GLuint name_;
  GLint objectToWorld_, worldToClip_, worldToCanvas_, time_;
  std::vector<Property> properties_;
};

}  // namespace fenmo
