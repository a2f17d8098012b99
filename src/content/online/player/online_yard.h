#pragma once

namespace content::online {

/// A practice yard for the online character: flat ground with crates and a wall, and a session of
/// its own that the first process hosts. `BuildOnlineYardJoin` joins that session.
void BuildOnlineYard();
void BuildOnlineYardJoin();

}  // namespace content::online
