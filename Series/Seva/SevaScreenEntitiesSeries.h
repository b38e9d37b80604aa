// The Seva series' table of the screen-object library.
#pragma once
#include "ScreenEntitiesSeries.h"

const ScreenEntitiesSeries& SevaScreenEntitiesSeries();
