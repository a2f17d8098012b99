#pragma once

#include <string>

namespace content::online {

/// A practice yard for the online character: flat ground with crates and a wall, and a session of
/// its own that the first process hosts. `BuildOnlineYardJoin` joins that session.
void BuildOnlineYard();
void BuildOnlineYardJoin();
/// Joins the host of that yard scene: it loads the yard first, built just as the host's, and then
/// connects.
void JoinYard(std::string yard);

}  // namespace content::online
