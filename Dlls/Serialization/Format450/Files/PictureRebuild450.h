// The format-4.50 picture step of the project rebuild (1043): the project's pictures restored from its
// packed containers, their uses collected, and "Picture.dat" written again in this format's keys.
#pragma once
#include <windows.h>

#include "CString.h"

class CCrossRefRegistry;
struct FormatProfile;

namespace ser450
{
// 1, or 0 when a packed container does not expand or read whole (told), the picture manager refuses a
// picture or "Picture.dat" cannot be written; a folder without packed containers has no pictures.
LRESULT RebuildPictureStep(const FormatProfile& profile, const CString& folder, const CString& projectName,
                           CCrossRefRegistry& collector);
} // namespace ser450
