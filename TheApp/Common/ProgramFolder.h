// The folder of the main executable, with its trailing backslash: the program folder below which
// the installation's libraries and settings lie. Empty when the executable's path cannot be read.
#pragma once

#include "CString.h"

CString MainProgramFolder();
