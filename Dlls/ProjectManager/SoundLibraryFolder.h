// The project's sound library folder "SLIB" when a project is shown: files that the sound data no
// longer name are removed. The names come from the sound component; without its answer nothing is
// known, and then nothing is removed.
#pragma once

#include "CString.h"
#include "CStringArray.h"

namespace SoundLibraryFolder
{
// found receives the name of every file of the folder; a file none of known names (case aside) is
// deleted, but only when the sound component answered its list (listAnswered). Answers 1.
int Prune(const CString& projectFolder, const CStringArray& known, bool listAnswered, CStringArray& found);
} // namespace SoundLibraryFolder
