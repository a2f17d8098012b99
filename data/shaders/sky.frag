#include "view.glsl"

uniform sampler2D uNoise;

in vec3 vSight;
out vec4 oColor;

#ifdef STARS
// At most one star in each cell of a grid around the eye.
float Star(vec3 sight) {
  vec3 place = sight * 90.0;
  vec3 cell = floor(place);
  float chance = fract(sin(dot(cell, vec3(12.99, 78.23, 37.72))) * 43758.55);
  return max(1.0 - length(place - cell - 0.5) * 4.5, 0.0) * max(chance * 8.0 - 5.5, 0.0);
}
#endif

void main() {
  vec3 sight = normalize(vSight);
  float clearOfHaze = smoothstep(0.0, 0.16, sight.y);
  vec3 color = SkyColor(sight.y);
#ifdef STARS
  color += Star(sight) * uStarlight * clearOfHaze;
#endif

  vec3 sunColor = min(sqrt(uSunEnergy), 1.0);
  float fromSun = 1.0 - dot(sight, uToSun);
  float halo = 0.5 / (1.0 + fromSun * 22.0) + 0.6 / (1.0 + fromSun * 500.0);
  color += (1.0 - color) * sunColor * min(halo, 1.0) * clearOfHaze;
  color += sunColor * (1.0 - smoothstep(0.00035, 0.0005, fromSun)) * clearOfHaze;

  // A cloud's side is bright where it thins out towards the sun and the top of the sky.
  vec2 place = sight.xz / (max(sight.y, 0.0) + 0.22) * 0.17 + uTime / vec2(900.0, 1800.0);
  float threshold = 0.78 - 0.5 * uCloudCover;
  float thickness = textureLod(uNoise, place, 0.0).r - threshold;
  float beside = textureLod(uNoise, place + (uToSun.xz - sight.xz) * 0.012, 0.0).r - threshold;
  float lit = clamp(0.8 + (thickness - beside) * 4.5 - thickness * 1.6, 0.0, 1.0);
  vec3 shade = mix(uZenith, uHorizon, 0.62) * 0.98;
  vec3 cloud = mix(shade, min(sqrt(uSkyEnergy * 0.6 + uSunEnergy * 0.9), 1.0), lit) + halo * 0.2 * sunColor;
  float cover = smoothstep(0.0, 0.07, thickness) * clearOfHaze * min(uCloudCover * 20.0, 0.94);
  oColor = vec4(mix(color, cloud, cover), 1.0);
}
