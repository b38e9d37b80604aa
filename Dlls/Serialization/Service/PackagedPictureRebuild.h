// The picture step of the project rebuild (1043) for the formats that keep their pictures in packed
// containers alone (format 4.50, and the Rask series' format 4.70): the project's pictures restored
// from its packed containers into the picture manager, their uses collected, and "Picture.dat" written
// again in the profile's keys.
#pragma once
#include <windows.h>

#include "CString.h"

class CCrossRefRegistry;
struct FormatProfile;

// 1, or 0 when a packed container does not expand or read whole (told), the picture manager refuses a
// picture or "Picture.dat" cannot be written; a folder without packed containers has no pictures.
LRESULT RebuildPicturesFromPackages(const FormatProfile& profile, const CString& folder, const CString& projectName,
                                    CCrossRefRegistry& collector);
