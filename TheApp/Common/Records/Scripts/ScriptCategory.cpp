/*
 * Defines the category's virtual destructor; the map member frees the functions.
 */
#include "Records/Scripts/ScriptCategory.h"

ScriptCategory::~ScriptCategory() = default;
