/*
 * Sets up and releases the shared key-name tables by forwarding to their single instance.
 */
#include "PrintManagerLibraryEntry.h"

#include "KeyNameTableSet.h"

void PrintManagerLibrary::InitializeKeyNameTables()
{
    KeyNameTableSet::Instance().Initialize();
}

void PrintManagerLibrary::ReleaseKeyNameTables()
{
    KeyNameTableSet::Instance().Release();
}
