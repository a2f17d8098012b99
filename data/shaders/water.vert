#include "view.glsl"
#include "placement.glsl"

out vec4 vColor;
out vec3 vPosition;

void main() {
  vPosition = vec4(aPosition, 1.0) * Placement();
  gl_Position = uClipFromRelative * vec4(vPosition, 1.0);
  vColor = aColor * aTint;
  vColor.rgb *= sqrt(uSkyEnergy + uSunEnergy * max(uToSun.y, 0.0));
}
