#pragma once

// The widget kit that every screen is made of; see docs/widgets.md.
#include "scenes/kit/Basics.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Indicators.h"
#include "scenes/kit/Lists.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Panels.h"
#include "scenes/kit/Spot.h"
#include "scenes/kit/Theme.h"
