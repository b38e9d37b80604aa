// placeholder so the DLL has a translation unit until the classes arrive
#include "FrameworkApi.h"
