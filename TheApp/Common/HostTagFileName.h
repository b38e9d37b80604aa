// The name of a host's tag-information file: the path base (project folder and name), ".Host", the
// host number in plain decimal and ".tag".
#pragma once

#include "CString.h"

CString HostTagFileName(const CString& pathBase, int hostNumber);
