// The spotlight's round hole, or two of them. All in the canvas's local space; _Silder is the radius.

uniform sampler2D _MainTex;
uniform vec2 _Center;
uniform vec2 _Center2;
uniform int _IsSetCenter2;
uniform float _Silder;

vec4 Shade() {
  float reach = distance(canvasPosition, _Center);
  if (_IsSetCenter2 != 0) reach = min(reach, distance(canvasPosition, _Center2));
  float cover = clamp((reach - _Silder) / length(dFdx(canvasPosition)) + 0.5, 0.0, 1.0);
  return texture(_MainTex, uv) * color * vec4(1, 1, 1, cover);
}
