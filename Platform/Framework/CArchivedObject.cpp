#include "CArchivedObject.h"

IMPLEMENT_DYNAMIC(CArchivedObject, CObject)
