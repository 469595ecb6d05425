#pragma once

#include "engine/text/text_generator.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {

// Shows a text, with one quad for each character. TextSettings explains its settings.
class Text : public Graphic {
 public:
  // For when the glyphs that the meshes use are no longer the right ones.
  static void RedrawAllUnder(SceneObject& top);

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { ChangeContent(text_, text); }

  // The font asset, or else the installed family that the template names, or else the default font.
  Handle<Font> GetFont() const;
  void SetFont(const Handle<Font>& font) { ChangeContent(style_.font, font); }
  int FontSize() const { return style_.fontSize; }
  void SetFontSize(int size) { ChangeContent(style_.fontSize, size); }
  bool Bold() const { return style_.bold; }
  void SetBold(bool bold) { ChangeContent(style_.bold, bold); }
  bool RichText() const { return style_.richText; }
  void SetRichText(bool rich) { ChangeContent(style_.richText, rich); }
  float LineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing) { ChangeContent(style_.lineSpacing, spacing); }
  TextAnchor Alignment() const { return style_.alignment; }
  void SetAlignment(TextAnchor alignment) { Change(style_.alignment, alignment); }
  HorizontalOverflow GetHorizontalOverflow() const { return style_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { ChangeContent(style_.horizontalOverflow, mode); }
  VerticalOverflow GetVerticalOverflow() const { return style_.verticalOverflow; }
  void SetVerticalOverflow(VerticalOverflow mode) { Change(style_.verticalOverflow, mode); }
  bool BestFit() const { return style_.bestFit; }
  void SetBestFit(bool bestFit) { Change(style_.bestFit, bestFit); }
  int MinSize() const { return style_.minSize; }
  void SetMinSize(int size) { Change(style_.minSize, size); }
  int MaxSize() const { return style_.maxSize; }
  void SetMaxSize(int size) { Change(style_.maxSize, size); }

  // For its present rectangle, colour and canvas.
  TextSettings GenerationSettings() const;
  // Holds the lines and carets of the last rebuild, in local space.
  TextGenerator& Generator() const { return generator_; }

  Texture* MainTexture() const override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void OnPopulateMesh(MeshBuilder& mesh) override;
  void DeclareFields(Fields& field) override;
  void OnParentChanged() override { SetVerticesDirty(); }
  void OnCanvasHierarchyChanged() override { SetVerticesDirty(); }

 protected:
  // Adds what the generator holds, moved onto the screen's pixels.
  void AddGeneratedQuads(MeshBuilder& mesh) const;

 private:
  float PixelsPerUnit() const;
  Vector2 OffsetToPixelGrid() const;

  std::string text_;
  std::string fontFamily_;
  TextSettings style_;
  mutable TextGenerator generator_;
};

}  // namespace fenmo
