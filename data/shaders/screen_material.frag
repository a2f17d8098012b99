uniform sampler2D uTexture;
uniform vec4 uTextureFrame;
uniform vec4 uColor;
uniform float uDissolve;
uniform float uCovers;  // 0 adds light instead.

in vec2 vUv;
out vec4 oColor;

void main() {
  vec4 texel = texture(uTexture, vUv * uTextureFrame.xy + uTextureFrame.zw);
  float alpha = uColor.a * max(texel.a - uDissolve, 0.0) / (1.0 - uDissolve);
  oColor = vec4(texel.rgb * uColor.rgb, uCovers) * alpha;
}
