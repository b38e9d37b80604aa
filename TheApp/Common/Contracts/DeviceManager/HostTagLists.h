// What the device manager's tag-list messages exchange: the list WM_DM_GET_HOST_TAG_LIST appends
// copies to, and the answer of WM_DM_ADD_HOST_TAG when a host has no key left.
#pragma once

#include <windows.h>

#include "CList.h"
#include "Records/Tags/TagEntry.h"

using TagEntryList = CList<TagEntry, const TagEntry&>;

constexpr LRESULT DM_NO_FREE_TAG_KEY = static_cast<LRESULT>(0x80004005L); // E_FAIL
