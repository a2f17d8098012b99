// Level water: its own colour from above, the sky's at a slant, and the sun's glitter on ripples.
#include "view.glsl"

uniform sampler2D uNoise;
uniform vec3 uBlending;  // As in lit.frag.

in vec4 vColor;
in vec3 vPosition;
out vec4 oColor;

void main() {
  float metres = length(vPosition);
  vec3 sight = vPosition / metres;
  vec2 place = vPosition.xz + uEye.xz;
  vec2 ripple = textureLod(uNoise, place / vec2(19.0, 13.0) + uTime * vec2(0.02, 0.01), 0.0).gb;
  vec2 swell = textureLod(uNoise, place.yx / vec2(90.0, 140.0) - uTime * 0.005, 0.0).bg;
  // Waves finer than a pixel would only flicker.
  float coarseness = metres / (abs(sight.y) + 0.08);
  vec2 slope = (ripple - 0.5) * 0.42 / (1.0 + coarseness / 260.0) +
               (swell - 0.5) * 0.26 / (1.0 + coarseness / 2600.0);
  vec3 normal = vec3(slope.x, 1.0 - 0.5 * dot(slope, slope), slope.y);

  float slant = 1.0 - min(abs(dot(sight, normal)), 1.0);
  float mirror = 0.05 + 0.7 * slant * slant * slant * slant;
  vec3 bounce = reflect(sight, normal);
  vec3 color = vColor.rgb * (1.0 + dot(slope, uToSun.xz) * 0.8);
  color = mix(color, SkyColor(abs(bounce.y) + 0.12), mirror);
  float towardsSun = dot(bounce, uToSun);
  float sheen = max(towardsSun * 6.0 - 5.0, 0.0);
  float glitter = smoothstep(0.993, 0.998, towardsSun) * 0.6 + sheen * sheen * 0.16;
  color += uSunEnergy * glitter;

  float alpha = mix(1.0, min(vColor.a * (1.0 + mirror + glitter), 1.0), uBlending.x);
  oColor = vec4(mix(color, uFogColor, Haze(metres) * uBlending.z), 1.0) * alpha;
}
