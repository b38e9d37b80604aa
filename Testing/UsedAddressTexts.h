// The texts of the addresses the device manager in its slot lists as used under one usage kind: what a
// test compares after a dialog or a command has registered or released addresses.
#pragma once

#include <cstdint>
#include <set>
#include <string>

std::set<std::string> UsedAddressTexts(uint32_t usageKind);
