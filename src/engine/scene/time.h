#pragma once

namespace engine {

/// The game's clocks, in seconds. Scale and step length outlive scenes.
class Time {
 public:
  /// Scaled time since the start. Inside a physics step, that step's time.
  static float Now() { return static_cast<float>(ExactNow()); }
  static double ExactNow() { return inStep_ ? stepTime_ : now_; }
  /// Scaled length of this frame; 0 while paused. Inside a physics step, the step's length.
  static float Delta() { return inStep_ ? stepLength_ : delta_; }
  static float SinceSceneLoad() { return static_cast<float>(ExactNow() - sceneLoadTime_); }

  /// The sum of all frames' lengths, whatever the scale.
  static float RealNow() { return static_cast<float>(realNow_); }
  static double ExactRealNow() { return realNow_; }
  static float RealDelta() { return realDelta_; }

  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }
  static float StepLength() { return stepLength_; }

  static bool InPhysicsStep() { return inStep_; }
  static int FrameCount() { return frameCount_; }
  static int StepCount() { return stepCount_; }

 private:
  friend class FrameLoop;
  friend class SceneLoader;

  static inline double now_ = 0;
  static inline double stepTime_ = 0;
  static inline double realNow_ = 0;
  static inline double sceneLoadTime_ = 0;
  static inline float delta_ = 0;
  static inline float realDelta_ = 0;
  static inline float scale_ = 1;
  static inline float stepLength_ = 0.02f;
  static inline bool inStep_ = false;
  static inline int frameCount_ = 0;
  static inline int stepCount_ = 0;
};

}  // namespace engine
