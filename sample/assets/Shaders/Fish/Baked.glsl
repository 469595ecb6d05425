// Plays baked vertex animation for a GpuMapAnimator. The animation map has a column for each vertex of the
// mesh and a row for each frame; a pixel's red, green and blue place its vertex between _MinPos and _MaxPos.

uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1
uniform sampler2D _AnimMap;
uniform vec3 _MinPos;  // = -1 -1 -1
uniform vec3 _MaxPos;  // = 1 1 1

// The animator writes these for each fish.
uniform vec4 _PlayVector;  // = 0 1 1 1
uniform float _AnimTime;
uniform float _PauseTime;  // = -1
uniform float _AnimSpeed;  // = 1
uniform vec4 _OffsetColor;
uniform float _AlphaCtrl;  // = 1

#ifdef VERTEX
vec3 Pose(int row) { return texelFetch(_AnimMap, ivec2(gl_VertexID, row), 0).rgb; }

vec3 Displace(vec3 position) {
  float rows = float(textureSize(_AnimMap, 0).y);
  int first = int(round(_PlayVector.x * rows));
  int count = max(int(round(_PlayVector.y * rows)), 1);

  float elapsed = _PauseTime >= 0.0 ? _PauseTime : max(_Time - _AnimTime, 0.0);
  float passes = elapsed * _AnimSpeed / max(_PlayVector.z, 1e-4);
  // A loop blends its last frame into its first; any other clip ends on its last.
  float frame = _PlayVector.w > 0.5 ? fract(passes) * float(count) : min(passes, 1.0) * float(count - 1);
  int current = int(frame);
  vec3 pose = mix(Pose(first + current % count), Pose(first + (current + 1) % count), fract(frame));
  return mix(_MinPos, _MaxPos, pose);
}
#else
vec4 Shade() {
  vec4 skin = texture(_MainTex, uv) * color * _Color;
  return vec4(skin.rgb + _OffsetColor.rgb, skin.a * _AlphaCtrl);
}
#endif
