// Faces are flat, so the sun and the sky are worked out here and pixels only blend the results.
#include "view.glsl"
#include "placement.glsl"

uniform vec2 uSurface;  // 1 when unlit; gloss, which counts only where GLOSSY is defined.
uniform vec4 uEmission;
uniform vec4 uTextureFrame;

out vec4 vSunlit;
out vec3 vPosition;
#ifdef SHADOWED
out vec3 vShaded;
out vec3 vShadowPlace;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef LAMPLIT
out vec3 vNormal;
out vec3 vAlbedo;
#endif
#ifdef GROUND
out vec3 vGround;
#endif

void main() {
  mat3x4 placement = Placement();
  vPosition = vec4(aPosition, 1.0) * placement;
  gl_Position = uClipFromRelative * vec4(vPosition, 1.0);
  vec3 normal = PlacedNormal(placement);
  vec4 albedo = aColor * aTint;
#ifdef GROUND
  // The ground's colour is only known at each pixel, so here it is lit as if it were white.
  vGround = aColor.rgb;
  albedo = aTint;
#endif
  float glow = max(aBonesAndGlow.w / 255.0, uSurface.x);

  // The side towards the sun gets a little more sky, so that shapes still read in the shade.
  float facing = dot(normal, uToSun);
  vec3 ambient = mix(uGroundEnergy, uSkyEnergy, normal.y * 0.4 + 0.6) * (1.0 + 0.18 * facing);
  vec3 sun = uSunEnergy * max(facing, 0.0);
  vec3 sunlit = albedo.rgb * mix(sqrt(ambient + sun), vec3(1.0), glow);
#ifdef GLOSSY
  vec3 halfway = normalize(uToSun - normalize(vPosition));
  float highlight = uSurface.y * pow(max(dot(normal, halfway), 1e-4), 24.0);
  sunlit += sun * highlight;
#endif
  vSunlit = vec4(sunlit + uEmission.rgb, albedo.a);

#ifdef SHADOWED
  vShaded = albedo.rgb * mix(sqrt(ambient), vec3(1.0), glow) + uEmission.rgb;
  // Looking from a little above the surface keeps it from shadowing itself.
  vec3 lifted = vPosition + (normal * 1.5 + uToSun) * uShadowTexel;
  vShadowPlace = (uShadowFromRelative * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef TEXTURED
  vUv = aUv * uTextureFrame.xy + uTextureFrame.zw;
#endif
#ifdef LAMPLIT
  vNormal = normal;
  vAlbedo = albedo.rgb * (1.0 - glow);
#endif
}
