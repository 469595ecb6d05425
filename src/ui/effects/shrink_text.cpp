/*
 * Lays the text out at one size after another and adds the quads of the last layout to the mesh.
 */
#include "ui/effects/shrink_text.h"

#include "base/utf8.h"

namespace fenmo {

void ShrinkText::OnPopulateMesh(MeshBuilder& mesh) {
  if (BestFit() && MaxSize() < MinSize()) return;

  TextSettings settings = GenerationSettings();
  // The loop below picks the size itself, so the generator must not fit it too.
  settings.bestFit = false;
  auto usable = [](int size) { return std::clamp(size, 1, TextGenerator::largestFontSize); };
  int smallest = usable(BestFit() ? MinSize() : FontSize());
  int length = static_cast<int>(DecodeUtf8(GetText()).size());
  // Without best fit this runs once. If even the smallest size hides characters, its layout is the
  // one drawn.
  for (settings.fontSize = BestFit() ? usable(MaxSize()) : smallest; settings.fontSize >= smallest;
       --settings.fontSize) {
    Generator().Generate(GetText(), settings);
    if (Generator().VisibleCharacterCount() == length) break;
  }
  AddGeneratedQuads(mesh);
  VisibleLines = Generator().LineCount();
}

}  // namespace fenmo
