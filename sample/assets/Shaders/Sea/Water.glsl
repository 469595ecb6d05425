// Open water: darker with depth, with shafts of sunlight and a rippling surface. The sprite's colour is that
// of the shallows.

vec4 Shade() {
  vec2 place = worldPosition.xy;
  float height = clamp(place.y / 10.8 + 0.5, 0.0, 1.0);
  vec3 water = mix(vec3(0.02, 0.11, 0.32), color.rgb, pow(height, 1.15));

  vec2 fromSun = place - vec2(-3, 12);
  float slant = fromSun.x / fromSun.y;
  float shafts = sin(slant * 19.0 + _Time * 0.35) * sin(slant * 31.0 - _Time * 0.23) + 0.4 * sin(slant * 7.0);
  float light = smoothstep(-0.1, 1.2, shafts) * height * 0.17 + exp(-0.016 * dot(fromSun, fromSun)) * 0.45;

  vec2 wave = vec2(place.x * 1.5, place.y * 6.0);
  wave += sin(wave.yx * vec2(0.7, 1.3) + _Time * 0.9);
  float crests = 1.0 - abs(sin(wave.x) + sin(wave.y + _Time * 0.6)) * 0.5;
  light += pow(crests, 6.0) * smoothstep(0.78, 1.0, height) * 0.16;

  return vec4(water + light * vec3(0.7, 0.95, 0.9), 1);
}
