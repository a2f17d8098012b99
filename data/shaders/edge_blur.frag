// Anti-aliasing without samples: blurs each edge along its own direction.
uniform sampler2D uScene;
uniform vec2 uPixel;

in vec2 vUv;
out vec4 oColor;

vec3 SceneAt(vec2 pixels) { return textureLod(uScene, vUv + pixels * uPixel, 0.0).rgb; }

void main() {
  const vec3 kBrightness = vec3(0.35, 0.5, 0.15);
  float upperLeft = dot(SceneAt(vec2(-0.5, 0.5)), kBrightness);
  float upperRight = dot(SceneAt(vec2(0.5, 0.5)), kBrightness);
  float lowerLeft = dot(SceneAt(vec2(-0.5, -0.5)), kBrightness);
  float lowerRight = dot(SceneAt(vec2(0.5, -0.5)), kBrightness);
  vec2 along = vec2(lowerLeft + lowerRight - upperLeft - upperRight,
                    upperRight + lowerRight - upperLeft - lowerLeft);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.06), -4.0, 4.0) * 0.3;
  oColor = vec4((SceneAt(along) + SceneAt(-along)) * 0.5, 1.0);
}
