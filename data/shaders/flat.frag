// PICTURE multiplies the vertex colour by a texture; COVERAGE takes only the alpha from one.
uniform sampler2D source;

in vec2 vUv;
in vec4 vColor;

out vec4 fragment;

void main() {
  fragment = vColor;
#if defined(PICTURE)
  fragment *= texture(source, vUv);
#elif defined(COVERAGE)
  fragment.a *= texture(source, vUv).r;
#endif
}
