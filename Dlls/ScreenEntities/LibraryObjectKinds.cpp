#include "LibraryObjectKinds.h"

std::vector<ScreenObjectKind> LibraryObjectKinds()
{
    // The drawing figures enter here as their classes are built; until then their codes make nothing.
    return {};
}
