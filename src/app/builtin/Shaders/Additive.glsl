// Texture times colour, added to what is behind: for glows, sparks and beams.

#pragma blend Additive

uniform sampler2D _MainTex;
uniform vec2 _MainTexScale;  // = 1 1
uniform vec2 _MainTexOffset;
uniform vec4 _Color;  // = 1 1 1 1

vec4 Shade() { return texture(_MainTex, uv * _MainTexScale + _MainTexOffset) * color * _Color; }
