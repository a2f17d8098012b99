// What holds for a whole view. Positions are in metres from the eye. Energies of light add up, and
// their square root is what is seen.
layout(std140) uniform ViewBlock {
  mat4 uClipFromRelative;
  mat4 uShadowFromRelative;
  vec3 uEye;
  float uTime;
  vec3 uToSun;
  float uShadowTexel;  // Metres.
  vec3 uSunEnergy;
  vec3 uSkyEnergy;
  vec3 uGroundEnergy;
  vec3 uFogColor;
  vec3 uFogTerms;
  vec3 uZenith;
  float uCloudCover;
  vec3 uHorizon;
  float uStarlight;
};

float Haze(float metres) {
  return clamp(metres * uFogTerms.x + uFogTerms.y + 1.0 - exp2(metres * uFogTerms.z), 0.0, 1.0);
}

// The clear sky, by the sine of the height above the horizon.
vec3 SkyColor(float height) {
  float low = 1.0 - clamp(height, 0.0, 1.0);
  float low2 = low * low;
  vec3 sky = mix(uZenith, uHorizon, low2 * low2 * (0.55 + 0.45 * low2 * low2));
  return mix(uFogColor, sky, smoothstep(0.0, 0.14, height));
}
