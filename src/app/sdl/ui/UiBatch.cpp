/*
 * Turns shapes, labels and pictures into quads queued on the CPU, then uploads and draws them
 * together. The Add methods fill two opposite corners and pass them to AddQuad, which derives the
 * other two and extends or opens a run. Draw goes through the runs in the order added, so later
 * quads blend over earlier ones.
 */
#include "app/sdl/ui/UiBatch.h"

#include <cstddef>

namespace app {
namespace {

void Attribute(GLuint index, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

UiVertex Tinted(engine::Color color, UiShape shape) {
  UiVertex vertex;
  vertex.r = color.r;
  vertex.g = color.g;
  vertex.b = color.b;
  vertex.a = color.a;
  vertex.shape = static_cast<float>(shape);
  return vertex;
}

// Button and the values above it are styled whatever the cut. A whole rectangle is flat, but one
// with cut.amount 0.5 needs the shaped program to work out the angle.
UiMaterial MaterialOf(UiShape shape, const RadialCut& cut) {
  if (shape >= UiShape::Button) return UiMaterial::Styled;
  const bool plain = shape == UiShape::Rectangle && cut.amount >= 1;
  return plain ? UiMaterial::Flat : UiMaterial::Shaped;
}

}  // namespace

// The buffer has to be bound before Attribute runs, because glVertexAttribPointer records the
// current one in the vertex array. Locations 0 to 4 match the vertex shader's inputs.
UiBatch::UiBatch() : vertexArray_(MakeVertexArray()), buffer_(MakeBuffer()) {
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  Attribute(0, 2, offsetof(UiVertex, x));
  Attribute(1, 2, offsetof(UiVertex, u));
  Attribute(2, 4, offsetof(UiVertex, shapeX));
  Attribute(3, 4, offsetof(UiVertex, r));
  Attribute(4, 4, offsetof(UiVertex, shape));
  glBindVertexArray(0);
}

// Shape coordinates are measured from the centre of whole, not of area. With whole spanning 0 to
// 100 and area 0 to 50, shapeX runs from -50 to 0 while halfWidth stays 50.
void UiBatch::AddShape(const engine::Rect& area, const engine::Rect& whole, UiShape shape,
                       engine::Color color, const RadialCut& cut) {
  UiVertex lowerLeft = Tinted(color, shape);
  lowerLeft.halfWidth = whole.width / 2;
  lowerLeft.halfHeight = whole.height / 2;
  lowerLeft.cutAmount = cut.amount;
  lowerLeft.cutStart = cut.startAngle;
  lowerLeft.cutDirection = cut.direction;
  UiVertex upperRight = lowerLeft;
  const engine::Vector2 centre = whole.center();
  lowerLeft.x = area.xMin();
  lowerLeft.y = area.yMin();
  upperRight.x = area.xMax();
  upperRight.y = area.yMax();
  lowerLeft.shapeX = lowerLeft.x - centre.x;
  lowerLeft.shapeY = lowerLeft.y - centre.y;
  upperRight.shapeX = upperRight.x - centre.x;
  upperRight.shapeY = upperRight.y - centre.y;
  AddQuad(MaterialOf(shape, cut), lowerLeft, upperRight);
}

void UiBatch::AddText(const engine::Rect& area, const AtlasUv& uv, engine::Color color, bool stretched) {
  AddTextured(stretched ? UiMaterial::StretchedText : UiMaterial::Text, area, uv, Tinted(color, UiShape::Text));
}

void UiBatch::AddOutlinedText(const engine::Rect& area, const AtlasUv& uv, engine::Color color, float rim,
                              bool stretched) {
  UiVertex look = Tinted(color, UiShape::Text);
  // Turns the rim from pixels into atlas units: 2 pixels on an area 100 wide that spans 0.1 of the
  // atlas give 0.002.
  look.halfWidth = rim * (uv.u1 - uv.u0) / area.width;
  look.halfHeight = rim * (uv.v1 - uv.v0) / area.height;
  look.shape = uv.u0;
  look.cutAmount = uv.v0;
  look.cutStart = uv.u1;
  look.cutDirection = uv.v1;
  // The quad and its part of the atlas grow together, so the glyphs keep their size and place.
  const AtlasUv reach{uv.u0 - look.halfWidth, uv.v0 - look.halfHeight, uv.u1 + look.halfWidth,
                      uv.v1 + look.halfHeight};
  AddTextured(stretched ? UiMaterial::StretchedOutlinedText : UiMaterial::OutlinedText, Grown(area, rim), reach,
              look);
}

void UiBatch::AddPicture(const engine::Rect& area, const AtlasUv& uv, engine::Color color) {
  AddTextured(UiMaterial::Picture, area, uv, Tinted(color, UiShape::Text));
}

void UiBatch::AddTextured(UiMaterial material, const engine::Rect& area, const AtlasUv& uv,
                          const UiVertex& look) {
  UiVertex lowerLeft = look;
  UiVertex upperRight = lowerLeft;
  lowerLeft.x = area.xMin();
  lowerLeft.y = area.yMin();
  lowerLeft.u = uv.u0;
  lowerLeft.v = uv.v1;
  upperRight.x = area.xMax();
  upperRight.y = area.yMax();
  upperRight.u = uv.u1;
  upperRight.v = uv.v0;
  AddQuad(material, lowerLeft, upperRight);
}

// Both corners must agree in colour, half size, shape and cut, as the derived corners copy these
// from lowerLeft. Two Flat quads and then a Text one give runs of first 0, count 12 and first 12,
// count 6.
void UiBatch::AddQuad(UiMaterial material, const UiVertex& lowerLeft, const UiVertex& upperRight) {
  constexpr GLsizei kCorners = 6;
  if (runs_.empty() || runs_.back().material != material) {
    runs_.push_back({material, static_cast<GLint>(vertices_.size()), 0});
  }
  runs_.back().count += kCorners;
  // The other two corners take x from one and y from the other, in every per-axis attribute.
  UiVertex lowerRight = lowerLeft;
  lowerRight.x = upperRight.x;
  lowerRight.u = upperRight.u;
  lowerRight.shapeX = upperRight.shapeX;
  UiVertex upperLeft = lowerLeft;
  upperLeft.y = upperRight.y;
  upperLeft.v = upperRight.v;
  upperLeft.shapeY = upperRight.shapeY;
  vertices_.insert(vertices_.end(), {lowerLeft, lowerRight, upperRight, lowerLeft, upperRight, upperLeft});
}

void UiBatch::Draw(UiProgram& programs) {
  if (vertices_.empty()) return;
  glBindVertexArray(vertexArray_.get());
  // The array buffer binding is not part of the vertex array's state, so glBufferData needs it set
  // here.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  for (const Run& run : runs_) {
    programs.Use(run.material);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glBindVertexArray(0);
}

}  // namespace app
