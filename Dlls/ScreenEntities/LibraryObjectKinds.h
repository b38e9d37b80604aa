// The type-code table of the library: one row for every code of the common type table and for the
// popup-screen marker (16, built from a record only), with the constructors of the classes that
// exist. A row without constructors makes nothing; the group frame (15) is made by the window
// itself, never by type.
#pragma once
#include <vector>

#include "ScreenObjectFactory.h"

std::vector<ScreenObjectKind> LibraryObjectKinds();
