// Window fitting, the one header other areas include: fit_window and
// fit_dialog for every secondary window and dialog before it is shown,
// scroll_page for tab pages, max_client_size for sizing content by hand.
#pragma once

#include "fit/dialog.h"
#include "fit/fitter.h"
#include "fit/geometry.h"
#include "fit/scroll_area.h"
