// The records of config/sources.h, declared: an interface that passes them
// by reference includes this, and only the files that use a record include
// config/sources.h, so an edit there rebuilds those files alone.
#pragma once

namespace config {

struct ProxyRecord;
struct PlaylistRecord;
struct AccountRecord;
struct Sources;
struct NetworkDefaults;
struct LastSource;
struct SavedSource;

}  // namespace config
