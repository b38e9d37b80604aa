/*
 * Defines the entry's virtual destructor; its members release their own storage.
 */
#include "Records/Scripts/ScriptFunctionEntry.h"

ScriptFunctionEntry::~ScriptFunctionEntry() = default;
