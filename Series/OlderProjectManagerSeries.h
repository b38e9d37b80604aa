// What the project managers of the older series (Lobi, Mivo, Brax, Cimo, Tavo) share: their version rows,
// the numbering of the Lobi build that Mivo and Cimo keep, and the requests no older build answers.
#pragma once
#include <cstdint>

#include "ProjectManagerSeries.h"

// Up to the 4.10 library (loading only); no row from 4.1 on.
extern const SerializerVersionRow kOlderVersionRows[];
extern const int32_t kOlderVersionRowCount;
// The name query names the 2.00 and 2.10 libraries from 0.0 on where the loading rows do not serve them.
extern const SerializerVersionRow kFromZeroNamingRows[];
// The Brax row of the 2.40 library's recipe reads, then (Cimo) the naming row of 2.00.
extern const SerializerVersionRow kSwapped240RecipeRows[];
// The numbering of the Lobi, Mivo and Cimo builds.
extern const MessageRoutes kLobiProjectManagerRoutes;
// The requests of the newest build that no older build answers, but for the orientation query (Tavo's).
extern const uint32_t kOlderUnansweredRequests[];
extern const int32_t kOlderUnansweredRequestCount;
