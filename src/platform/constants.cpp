#include "platform/constants.h"

namespace platform {

// The playlist default is the Xtream agent itself, never a second copy that could drift.
static_assert(DEFAULT_PLAYLIST_USER_AGENT.data() == XTREAM_USER_AGENT.data());

}  // namespace platform
