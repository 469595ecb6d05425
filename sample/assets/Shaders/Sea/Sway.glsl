// Sends a wave through a flat picture, so that one drawing swims or sways.

uniform sampler2D _MainTex;
uniform vec2 _Root;   // The point of the picture that holds still.
uniform vec2 _Swing;  // How far a point moves that lies a whole picture away from it.
uniform float _Speed;
uniform float _Stagger;  // Puts neighbours out of step, by their distance.

vec4 Shade() {
  float reach = abs(dot(uv - _Root, normalize(_Swing.yx)));
  float wave = sin(_Time * _Speed - reach * 5.0 + worldPosition.x * _Stagger);
  return texture(_MainTex, uv + _Swing * wave * reach * reach) * color;
}
