/*
 * Defines the virtual destructor out of line; the three strings release themselves.
 */
#include "Records/Library/TemplateFileInfo.h"

TemplateFileInfo::~TemplateFileInfo() = default;
