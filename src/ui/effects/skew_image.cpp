/*
 * Adds a stored offset to each vertex that the base class generated. Setting an offset marks the
 * graphic dirty, so that the mesh is rebuilt with it.
 */
#include "ui/effects/skew_image.h"

namespace fenmo {

Vector3 UISkewImage::GetOffsetVector(int i) const {
  return i == 0 ? offsetLeftButtom_ : i == 1 ? offsetLeftTop_ : i == 2 ? offsetRightTop_ : offsetRightButtom_;
}

void UISkewImage::Move(Vector3& corner, Vector3 offset) {
  corner = offset;
  SetAllDirty();
}

void UISkewImage::DeclareFields(Fields& field) {
  Image::DeclareFields(field);
  field("NeedVary", NeedVary);
  field("offsetLeftButtom", offsetLeftButtom_);
  field("offsetRightButtom", offsetRightButtom_);
  field("offsetLeftTop", offsetLeftTop_);
  field("offsetRightTop", offsetRightTop_);
}

void UISkewImage::OnPopulateMesh(MeshBuilder& mesh) {
  Image::OnPopulateMesh(mesh);
  std::vector<Vertex>& vertices = mesh.vertices;

  // While this is zero, the texture coordinates stay as they are and the picture stretches. For a
  // quad 100 wide with u from 0 to 1 it is 0.01 along x, so a corner moved by 20 gets 0.2 added to
  // its u.
  Vector2 uvPerUnit;
  if (NeedVary && vertices.size() == 4) {
    Vector2 size = vertices[2].position - vertices[0].position;
    if (size.x != 0 && size.y != 0) uvPerUnit = (vertices[2].uv - vertices[0].uv) / size;
  }
  for (int i = 0; i < std::ssize(vertices); ++i) {
    vertices[i].position += GetOffsetVector(i);
    vertices[i].uv += uvPerUnit * Vector2(GetOffsetVector(i));
  }
}

}  // namespace fenmo
