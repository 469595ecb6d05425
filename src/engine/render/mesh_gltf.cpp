// Mesh::Load, apart from the rest so that one file alone pays for the glTF library's header.

#include <tiny_gltf.h>

#include <numeric>

#include "base/binary_io.h"
#include "base/error.h"
#include "base/numbers.h"
#include "engine/render/mesh.h"

namespace fenmo {
namespace {

// Takes both forms of glTF: the binary one opens with the letters "glTF", and everything else is
// read as JSON text. With no base directory and a FileExists that says no, a buffer kept in a
// separate file cannot be found, which makes the parse fail.
tinygltf::Model Parse(const Bytes& content) {
  tinygltf::TinyGLTF parser;
  // Pictures come from materials, and a mesh may not reach for other files.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::FsCallbacks noFiles{};
  noFiles.FileExists = [](const std::string&, void*) { return false; };
  parser.SetFsCallbacks(noFiles);

  tinygltf::Model model;
  std::string error;
  std::string warning;
  // The parser takes an unsigned length. Saturating hands it a shorter file where a plain cast
  // would wrap round to an unrelated length.
  auto size = Saturate<unsigned>(content.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  bool parsed = content.starts_with("glTF")
                    ? parser.LoadBinaryFromMemory(&model, &error, &warning, bytes, size)
                    : parser.LoadASCIIFromString(&model, &error, &warning, content.data(), size, "");
  if (!parsed) throw Error("not a self-contained glTF file: {}", Trim(error));
  return model;
}

// The lookup for numbers that come from the file. glTF leaves out optional references, which the
// library stores as -1, so an accessor without a buffer view ends here with an Error too.
template <class T>
const T& Numbered(const std::vector<T>& list, int number, std::string_view kind) {
  if (number < 0 || number >= std::ssize(list)) throw Error("there is no {} {}", kind, number);
  return list[number];
}

// Reads one component and moves the reader past it. A normalized integer is scaled to the range 0
// to 1, so a byte of 51 gives 0.2; without the flag it stays 51, as indices need. Signed bytes and
// shorts end in the Error.
float ReadComponent(BinaryReader& reader, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return reader.Read<float>();
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return reader.Read<uint8_t>() / (accessor.normalized ? 255.f : 1.f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return reader.Read<uint16_t>() / (accessor.normalized ? 65535.f : 1.f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return static_cast<float>(reader.Read<uint32_t>());
  }
  throw Error("component type {} is not supported", accessor.componentType);
}

// Each element as a vector, filled up from (0, 0, 0, 1).
std::vector<Vector4> ReadAccessor(const tinygltf::Model& model, int number) {
  const auto& accessor = Numbered(model.accessors, number, "accessor");
  const auto& view = Numbered(model.bufferViews, accessor.bufferView, "buffer view");
  const auto& buffer = Numbered(model.buffers, view.buffer, "buffer").data;
  int stride = accessor.ByteStride(view);
  int components = tinygltf::GetNumComponentsInType(accessor.type);
  // The library gives a stride of -1 for a layout it cannot work out. Matrices of more than four
  // components would not fit a Vector4, and a sparse accessor keeps part of its values elsewhere.
  if (stride <= 0 || components > 4 || accessor.sparse.isSparse)
    throw Error("accessor {} is not supported", number);

  BinaryReader rest({reinterpret_cast<const char*>(buffer.data()), buffer.size()});
  // The two offsets add up: the view starts within the buffer, and the accessor within the view.
  rest.ReadBytes(view.byteOffset);
  rest.ReadBytes(accessor.byteOffset);
  std::vector<Vector4> elements;
  for (size_t i = 0; i < accessor.count; ++i) {
    // The stride may be wider than the element, as with interleaved attributes, and the last
    // element need not be padded to it. Two elements of 12 bytes at a stride of 16 may end after
    // 28 bytes, so the second gets the 12 that remain.
    BinaryReader element(rest.ReadBytes(std::min<size_t>(stride, rest.Remaining())));
    // A colour of three components thus gets an alpha of 1, and an index arrives as x.
    Vector4& vector = elements.emplace_back(0, 0, 0, 1);
    for (int axis = 0; axis < components; ++axis) vector[axis] = ReadComponent(element, accessor);
  }
  return elements;
}

// The file's space is right-handed, and its pictures start at the top: z and v are turned round.
void AppendVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive, Geometry& geometry,
                    std::vector<Vector3>& normals) {
  auto attribute = [&](const char* name) {
    auto entry = primitive.attributes.find(name);
    return entry == primitive.attributes.end() ? std::vector<Vector4>() : ReadAccessor(model, entry->second);
  };
  std::vector<Vector4> positions = attribute("POSITION");
  // Makes an attribute exactly as long as the positions, so that the loop below can index them
  // together. The value for absent elements is in the file's space, as it is still to be mirrored.
  auto padded = [&](const char* name, Vector4 absent) {
    std::vector<Vector4> values = attribute(name);
    values.resize(positions.size(), absent);
    return values;
  };
  // After mirroring this is (0, 0, -1), the same normal that the Mesh constructor fills in.
  std::vector<Vector4> facings = padded("NORMAL", {0, 0, 1, 0});
  std::vector<Vector4> colors = padded("COLOR_0", {1, 1, 1, 1});
  std::vector<Vector4> uvs = padded("TEXCOORD_0", {});
  std::vector<Vector4> spareUvs = padded("TEXCOORD_1", {});

  const Vector3 mirror(1, 1, -1);
  for (size_t i = 0; i < positions.size(); ++i) {
    geometry.vertices.push_back({Vector3(positions[i]) * mirror,
                                 ToColor32({colors[i].r, colors[i].g, colors[i].b, colors[i].a}),
                                 {uvs[i].x, 1 - uvs[i].y},
                                 {spareUvs[i].x, 1 - spareUvs[i].y}});
    normals.push_back(Vector3(facings[i]) * mirror);
  }
}

// The indices count from the primitive's own first vertex; Load adds the base. A primitive without
// indices uses its vertices in order, so six vertices give 0 to 5, which is two triangles.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                  size_t vertexCount) {
  std::vector<uint32_t> indices;
  if (primitive.indices < 0) {
    indices.resize(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
  }
  for (Vector4 index : ReadAccessor(model, primitive.indices)) indices.push_back(Saturate<int32_t>(index.x));
  return indices;
}

}  // namespace

// Joins the primitives of the file's meshes into one geometry, with a part for each. Nodes are not
// visited, so their transforms have no effect on the vertices.
std::shared_ptr<Mesh> Mesh::Load(AssetFile& file) {
  tinygltf::Model model = Parse(file.Content());
  Geometry geometry;
  std::vector<Part> parts;
  std::vector<Vector3> normals;
  for (const tinygltf::Mesh& mesh : model.meshes) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles are supported");
      // The number of vertices so far. It must be taken before AppendVertices, as it both shifts
      // this primitive's indices and tells how many vertices were added.
      size_t base = geometry.vertices.size();
      AppendVertices(model, primitive, geometry, normals);
      std::vector<uint32_t> indices = ReadIndices(model, primitive, geometry.vertices.size() - base);
      // The part begins where the indices end now, so it is recorded before they are appended.
      // Indices that make no whole triangle are dropped: 8 become 6.
      parts.push_back({geometry.indices.size(), indices.size() / 3 * 3});
      // Our front faces go clockwise.
      for (size_t i = 0; i < parts.back().count; i += 3) {
        // glTF's front faces go counter-clockwise, so the second and third corners change places.
        // With a base of 10, the corners 4, 5, 6 are stored as 14, 16, 15.
        for (size_t corner : {0, 2, 1}) geometry.indices.push_back(base + indices[i + corner]);
      }
    }
  }
  if (geometry.indices.empty()) throw Error("it holds no triangles");
  return std::make_shared<Mesh>(std::move(geometry), std::move(parts), std::move(normals));
}

}  // namespace fenmo
