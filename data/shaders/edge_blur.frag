// Anti-aliasing without samples: softens each pixel towards its two neighbours across the edge that
// it lies on, by as much as that edge stands out. It reads whole texels only, which a software
// rasteriser does far more cheaply than filtered ones: the scene is sampled with nearest filtering,
// and clamped to its edges by the sampler.
uniform sampler2D uScene;

out vec4 oColor;

void main() {
  const vec3 kBrightness = vec3(0.35, 0.5, 0.15);
  const float kGain = 4.0;
  const float kMostBlend = 0.5;  // Of the two neighbours' mean.
  vec2 at = gl_FragCoord.xy / vec2(textureSize(uScene, 0));
  vec3 centre = texture(uScene, at).rgb;
  vec3 vertical =
      textureOffset(uScene, at, ivec2(0, 1)).rgb + textureOffset(uScene, at, ivec2(0, -1)).rgb;
  vec3 horizontal =
      textureOffset(uScene, at, ivec2(1, 0)).rgb + textureOffset(uScene, at, ivec2(-1, 0)).rgb;
  float middle = dot(centre, kBrightness) * 2.0;
  float acrossRows = abs(dot(vertical, kBrightness) - middle);
  float acrossColumns = abs(dot(horizontal, kBrightness) - middle);
  vec3 across = acrossRows > acrossColumns ? vertical : horizontal;
  float blend = clamp(max(acrossRows, acrossColumns) * kGain, 0.0, 1.0) * kMostBlend;
  oColor = vec4(mix(centre, across * 0.5, blend), 1.0);
}
