// The name of an exported objects file: the name chosen in the save dialog, with the objects file
// extension added when the chosen name does not carry it.
#pragma once
#include "CString.h"

// "." and "NMF" appended unless the name contains ".NMF" or ".nmf".
CString WithObjectFileExtension(const CString& chosenName);
