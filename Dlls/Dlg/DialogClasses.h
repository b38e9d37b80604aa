// Every class that a dialog code of the library builds, for the dispatcher's table.
#pragma once
#include "CPartsObjectPSheet.h"
