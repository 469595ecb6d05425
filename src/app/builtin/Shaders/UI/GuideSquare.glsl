// The spotlight's rectangular hole, in the canvas's local space.

uniform sampler2D _MainTex;
uniform vec2 _Center;
uniform float _Width;
uniform float _Height;

vec4 Shade() {
  vec2 beyond = abs(canvasPosition - _Center) - vec2(_Width, _Height) / 2.0;
  return texture(_MainTex, uv) * color * vec4(1, 1, 1, step(0.0, max(beyond.x, beyond.y)));
}
