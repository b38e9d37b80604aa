// The rules a picture library's name and its deletion follow, shared by the picture library browser
// and the library names dialog. A library's name becomes the name of its folder: besides the blanks
// and punctuation the libraries have always refused, a control byte or a device name the system
// reserves (CON, NUL, COM1 and the like, in any letter case) would make a folder that cannot be
// written, so these are refused too.
#pragma once
#include "CString.h"

class CPictureLibrary;

namespace PictureLibraryNameRules
{
bool IsValidName(const CString& name);
// Every picture of the library carries the deleted mark (a library without pictures passes).
bool AllPicturesDeleted(const CPictureLibrary& library);
} // namespace PictureLibraryNameRules
