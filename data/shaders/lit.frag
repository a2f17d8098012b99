#include "view.glsl"

uniform vec3 uBlending;  // Each 0 or 1: alpha counts; it covers rather than adds; fogged.

#ifdef GROUND
#define FACET flat  // As in lit.vert.
#else
#define FACET
#endif

FACET in vec4 vSunlit;
in vec3 vPosition;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
uniform float uDissolve;
in vec2 vUv;
#endif

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
FACET in vec3 vShaded;
in vec3 vShadowPlace;

float Sunshine() {
  vec3 place = vec3(vShadowPlace.xy, min(vShadowPlace.z, 1.0));
#ifdef WIDE_SHADOW_FILTER
  float open = 0.0;
  vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
  for (int i = 0; i < 9; ++i) {
    open += texture(uShadowMap, place + vec3(vec2(i % 3 - 1, i / 3 - 1) * texel, 0.0)) / 9.0;
  }
#else
  float open = texture(uShadowMap, place);
#endif
  vec2 fromMiddle = vShadowPlace.xy - 0.5;
  float rim = max(dot(fromMiddle, fromMiddle) * 16.0 - 3.0, vShadowPlace.z * 10.0 - 9.0);
  return clamp(max(open, rim), 0.0, 1.0);
}
#endif

#ifdef LAMPLIT
uniform int uLampCount;
uniform vec4 uLamps[12];  // Place and 1 / range^2; energy and the cone's sharpness; axis and cosine.
FACET in vec3 vNormal;
FACET in vec3 vAlbedo;

vec3 LampEnergy() {
  vec3 energy = vec3(0.0);
  for (int i = 0; i < uLampCount * 3; i += 3) {
    vec3 toLamp = uLamps[i].xyz - vPosition;
    float squared = dot(toLamp, toLamp) + 1e-6;
    toLamp *= inversesqrt(squared);
    float near = max(1.0 - sqrt(squared * uLamps[i].w), 0.0);
    float cone = (-dot(toLamp, uLamps[i + 2].xyz) - uLamps[i + 2].w) * uLamps[i + 1].w;
    float facing = max(dot(vNormal, toLamp) * 0.8 + 0.2, 0.0);
    energy += uLamps[i + 1].rgb * (near * near * clamp(cone, 0.0, 1.0) * facing);
  }
  return energy;
}
#endif

#ifdef GROUND
uniform sampler2D uNoise;
FACET in vec3 vGround;

vec3 GroundColor(float metres) {
  vec3 color = vGround;
#ifdef TEXTURED
  vec4 map = texture(uTexture, vUv);
  color = mix(color, map.rgb, map.a);
#endif
#ifdef GRAIN
  // It has faded out at kGrainReach (batches.h), and ground wholly beyond that has none.
  float grain = textureLod(uNoise, (vPosition.xz + uEye.xz) / 24.0, 0.0).a - 0.5;
  color *= 1.0 + grain * 0.3 * max(1.0 - metres / 70.0, 0.0);
#endif
  return color;
}
#endif

void main() {
  vec4 color = vSunlit;
  float metres = length(vPosition);
#ifdef SHADOWED
  color.rgb = mix(vShaded, color.rgb, Sunshine());
#endif
#ifdef LAMPLIT
  color.rgb = sqrt(color.rgb * color.rgb + vAlbedo * vAlbedo * LampEnergy());
#endif
#if defined(GROUND)
  color.rgb *= GroundColor(metres);
#elif defined(TEXTURED)
  vec4 texel = texture(uTexture, vUv);
  color *= vec4(texel.rgb, max(texel.a - uDissolve, 0.0) / (1.0 - uDissolve));
#endif
  float alpha = mix(1.0, color.a, uBlending.x);
  vec3 hazy = mix(color.rgb, uFogColor * uBlending.y, Haze(metres) * uBlending.z);
  oColor = vec4(hazy, uBlending.y) * alpha;
}
