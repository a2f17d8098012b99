// One triangle behind everything.
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;

out vec3 vSight;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  vSight = uForward + uRight * corner.x + uUp * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
