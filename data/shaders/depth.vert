#include "view.glsl"
#include "placement.glsl"

void main() { gl_Position = uShadowFromRelative * vec4(vec4(aPosition, 1.0) * Placement(), 1.0); }
