/*
 * Spreads the characters of a text by moving their quads to the right. LinesOf cuts the text at
 * line feeds and gives each line a range counted in six stream vertices per character. ModifyMesh
 * turns those ranges into indices of the mesh, which has four vertices per quad. This relies on
 * one quad for each character, line feeds included.
 */
#include "ui/effects/text_spacing.h"

#include "base/utf8.h"
#include "engine/toolkit/text.h"

namespace fenmo {
namespace {

constexpr size_t streamVerticesPerQuad = 6;

// The characters of one line, as a range of the triangle stream.
class Line {
 public:
  Line(size_t startVertexIndex, size_t length)
      : start_(startVertexIndex), count_(streamVerticesPerQuad * length) {}

  size_t StartVertexIndex() const { return start_; }
  size_t EndVertexIndex() const { return start_ + count_ - 1; }
  size_t VertexCount() const { return count_; }

 private:
  size_t start_;
  size_t count_;
};

std::vector<Line> LinesOf(std::string_view text) {
  std::vector<std::string_view> pieces = Split(text, "\n");
  std::vector<Line> lines;
  for (std::string_view piece : pieces) {
    // A line also counts its line feed, except the last of several. For "ab\ncd" the first line
    // has 3 places and starts at 0, the second has 2 and starts at 18.
    bool lastOfSeveral = !lines.empty() && lines.size() + 1 == pieces.size();
    size_t start = lines.empty() ? 0 : lines.back().EndVertexIndex() + 1;
    lines.emplace_back(start, DecodeUtf8(piece).size() + (lastOfSeveral ? 0 : 1));
  }
  return lines;
}

}  // namespace

void TextSpacing::ModifyMesh(MeshBuilder& mesh) {
  if (mesh.vertices.empty()) return;
  const auto* text = Owner().GetComponent<Text>();
  if (!text) return LogError("Missing Text component");

  for (const Line& line : LinesOf(text->GetText())) {
    for (size_t place = 1; place < line.VertexCount() / streamVerticesPerQuad; ++place) {
      // For the line that starts at 18, place 1 is quad 18 / 6 + 1 = 4, so vertices 16 to 19 move
      // by one spacing. The bound below covers a mesh with fewer quads than the text has
      // characters.
      size_t first = 4 * (line.StartVertexIndex() / streamVerticesPerQuad + place);
      for (size_t i = first; i < std::min(first + 4, mesh.vertices.size()); ++i) {
        mesh.vertices[i].position.x += _textSpacing * place;
      }
    }
  }
}

}  // namespace fenmo
