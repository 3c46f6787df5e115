// The platform package as one include: identity constants, folder rules,
// sandbox and permission probes, native environment services.
#pragma once

#include "platform/constants.h"
#include "platform/native.h"
#include "platform/paths.h"
#include "platform/permissions.h"
