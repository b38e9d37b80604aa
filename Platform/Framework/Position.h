// POSITION: the opaque place of an element in a list or map, handed back to the collection's
// GetNext/GetAt calls. Null means "none" (before the first or after the last element).
#pragma once

struct CollectionPlace;
typedef CollectionPlace* POSITION;
