// Outlines the characters of an upright text. Each quad grows by the outline's width, in canvas units, and
// the glyph is drawn at its former size in the middle. uv1 and uv2 bound the glyph's cell in the atlas.

uniform sampler2D _MainTex;
uniform vec4 _OutlineColor;  // = 1 1 1 1
uniform float _OutlineWidth;

#ifdef VERTEX

vec3 Displace(vec3 position) {
  vec2 outwards = sign(uv - (uv1 + uv2) / 2.0);
  return position + (inverse(_WorldToCanvas) * vec4(outwards * _OutlineWidth, 0, 0)).xyz;
}

#else

// At a point given in fractions of the cell; nothing outside it.
vec4 Glyph(vec2 point) {
  vec2 inside = step(vec2(0), point) * step(point, vec2(1));
  return texture(_MainTex, mix(uv1, uv2, point)) * vec4(1, 1, 1, inside.x * inside.y);
}

vec4 Shade() {
  vec2 across = (uv - uv1) / (uv2 - uv1);
  vec2 grownSize = fwidth(canvasPosition) / fwidth(across);
  vec2 size = grownSize - 2.0 * _OutlineWidth;
  vec2 point = (across * grownSize - _OutlineWidth) / size;

  // Samples on a spiral cover the disc evenly.
  const int samples = 48;
  float outline = 0.0;
  for (int i = 1; i <= samples; ++i) {
    float angle = 2.39996 * float(i);
    float reach = _OutlineWidth * min(sqrt(1.5 * float(i) / float(samples)), 1.0);
    outline = max(outline, Glyph(point + reach * vec2(cos(angle), sin(angle)) / size).a);
  }

  vec4 face = Glyph(point);
  float behind = _OutlineWidth > 0.0 ? outline * _OutlineColor.a * (1.0 - face.a) : 0.0;
  float cover = face.a + behind;
  return vec4(mix(face.rgb * color.rgb, _OutlineColor.rgb, behind / max(cover, 1e-4)), cover * color.a);
}

#endif
