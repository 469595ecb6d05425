// Additive, and only within a rectangle of the world.

#pragma blend Additive

uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1
uniform float _MinX;  // = -1e9
uniform float _MinY;  // = -1e9
uniform float _MaxX;  // = 1e9
uniform float _MaxY;  // = 1e9

vec4 Shade() {
  vec2 inside = step(vec2(_MinX, _MinY), worldPosition.xy) * step(worldPosition.xy, vec2(_MaxX, _MaxY));
  return texture(_MainTex, uv) * color * _Color * vec4(1, 1, 1, inside.x * inside.y);
}
