/*
 * Defines the virtual destructor out of line; the members release themselves.
 */
#include "Records/Library/LibraryFileItem.h"

LibraryFileItem::~LibraryFileItem() = default;
