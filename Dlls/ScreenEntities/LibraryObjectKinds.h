// The object kinds of the library, one entry per class that is built: the figures, and later the
// composite object and the parts. The group frame (15) is made by the window itself, never by type.
#pragma once
#include <vector>

#include "ScreenObjectFactory.h"

std::vector<ScreenObjectKind> LibraryObjectKinds();
