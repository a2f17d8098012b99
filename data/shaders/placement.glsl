// A vertex, and how its object or its bones place it.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBonesAndGlow;  // Two bones, the second's weight, glow; out of 255.
layout(location = 5) in mat3x4 aPlacement;
layout(location = 8) in vec4 aTint;

#ifdef SKINNED
uniform vec4 uBones[96];

mat3x4 Bone(float number) {
  int row = int(number) * 3;
  return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

mat3x4 Placement() {
  float weight = aBonesAndGlow.z / 255.0;
  return Bone(aBonesAndGlow.x) * (1.0 - weight) + Bone(aBonesAndGlow.y) * weight;
}
#else
mat3x4 Placement() { return aPlacement; }
#endif

// Right under any scale, mirrored ones included, and never a division by zero.
vec3 PlacedNormal(mat3x4 placement) {
  vec3 x = placement[0].xyz;
  vec3 y = placement[1].xyz;
  vec3 z = placement[2].xyz;
  vec3 normal = aNormal * mat3(cross(y, z), cross(z, x), cross(x, y));
  return normal * sign(dot(x, cross(y, z))) * inversesqrt(dot(normal, normal) + 1e-30);
}
