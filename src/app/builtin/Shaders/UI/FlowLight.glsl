// Adds a light that flows from left to right over a sprite, wherever that lies in its atlas.

uniform sampler2D _MainTex;
uniform sampler2D _FlowTex;
uniform vec4 _FlowlightColor;  // = 1 1 1 1
// Each pass takes four seconds divided by the speed.
uniform float _MoveSpeed;  // = 2
uniform vec2 _Tiling;      // = 1 1
// How far the band bends, and its width, as fractions of the sprite's width.
uniform float _AmScale;  // = 0.05
uniform float _Width;    // = 1
// The sprite's cell, as fractions of the atlas.
uniform float _WidthRate;   // = 1
uniform float _HeightRate;  // = 1
uniform float _XOffset;
uniform float _YOffset;
// The light fades out over the outermost 1/_ClipSoft of the sprite.
uniform float _ClipSoftX;  // = 10
uniform float _ClipSoftY;  // = 10

vec4 Shade() {
  vec2 place = (uv - vec2(_XOffset, _YOffset)) / vec2(_WidthRate, _HeightRate);
  float width = max(_Width, 1e-4);
  float start = mix(-width, 1.0, fract(_Time * _MoveSpeed / 4.0));
  float inBand = (place.x + _AmScale * sin(place.y * 6.2832) - start) / width;

  vec2 soft = clamp(min(place, 1.0 - place) * vec2(_ClipSoftX, _ClipSoftY), 0.0, 1.0);
  float strength = max(1.0 - abs(2.0 * inBand - 1.0), 0.0) * soft.x * soft.y;
  vec4 light = texture(_FlowTex, fract(vec2(inBand, place.y) * _Tiling)) * _FlowlightColor;
  return texture(_MainTex, uv) * color + vec4(light.rgb * light.a * strength, 0);
}
