// For meshes: opaque, hiding what is behind, and darker where it turns away from a light above the viewer.

#pragma blend Opaque
#pragma cull Back
#pragma depth Write
#pragma queue 2000

uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1

vec4 Shade() {
  float light = 0.5 + 0.5 * max(dot(normalize(normal), vec3(0, 0.6, -0.8)), 0.0);
  return vec4((texture(_MainTex, uv) * color * _Color).rgb * light, 1);
}
