/*
 * Assigns one library entry; the copy constructor goes the same way.
 */
#include "Records/Editor/PartLibraryEntry.h"

PartLibraryEntry& PartLibraryEntry::operator=(const PartLibraryEntry& source)
{
    if (this == &source)
        return *this;
    typeCode = source.typeCode;
    kindName = source.kindName;
    caption = source.caption;
    // Copy replaces the strings held before, so nothing of the old list stays behind.
    files.Copy(source.files);
    extraNames.Copy(source.extraNames);
    extraValue = source.extraValue;
    return *this;
}
