// The default look, or with the keyword its brightness alone.

uniform sampler2D _MainTex;
uniform vec4 _Color;  // = 1 1 1 1

vec4 Shade() {
  vec4 shade = texture(_MainTex, uv) * color * _Color;
#ifdef PLEXA_UI_GRAYSCALE
  shade.rgb = vec3(dot(shade.rgb, vec3(0.299, 0.587, 0.114)));
#endif
  return shade;
}
