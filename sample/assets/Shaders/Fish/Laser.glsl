// A beam for a LaserBulletRaycast, which sets the x of both texture scales to the beam's length. The
// textures repeat along the beam and flow towards its end, and the noise makes it flicker.

#pragma blend Additive

uniform sampler2D _MainTex;
uniform vec2 _MainTexScale;  // = 1 1
uniform sampler2D _Noise;
uniform vec2 _NoiseScale;  // = 1 1
uniform vec4 _Color;       // = 1 1 1 1
// Repeats for each unit of length, and repeats a second: x for the main texture, y for the noise.
uniform vec2 _Density;  // = 1 1
uniform vec2 _Flow;     // = 2 3

vec2 Along(vec2 scale, float density, float flow) {
  return vec2(fract(uv.x * scale.x * density - _Time * flow), uv.y * scale.y);
}

vec4 Shade() {
  vec4 beam = texture(_MainTex, Along(_MainTexScale, _Density.x, _Flow.x));
  float noise = texture(_Noise, Along(_NoiseScale, _Density.y, _Flow.y)).r;
  return vec4(beam.rgb * noise, beam.a) * color * _Color;
}
