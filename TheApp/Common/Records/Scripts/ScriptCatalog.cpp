/*
 * Defines the catalogue's virtual destructor; the map member frees the categories.
 */
#include "Records/Scripts/ScriptCatalog.h"

ScriptCatalog::~ScriptCatalog() = default;
