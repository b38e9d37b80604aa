// The controls of the device browser's template (149) that its usage list, screen filter and
// commands use.
#pragma once

namespace DeviceBrowserIds
{
constexpr int kArea = 1125;
constexpr int kStation = 5109;
constexpr int kAddress = 1126;
constexpr int kBit = 1127;
constexpr int kComment = 1128;
constexpr int kRegister = 1130;
constexpr int kDeleteUnused = 1131;
constexpr int kDelete = 1132;
constexpr int kFind = 1133;
constexpr int kChange = 1134;
constexpr int kImport = 1135;
constexpr int kExport = 1136;
constexpr int kStyleAddresses = 1003;
constexpr int kStyleGroups = 1004;
constexpr int kStyleUses = 1005;
constexpr int kAreaOnly = 5005;
constexpr int kEditorLink = 5122;
constexpr int kAddScreens = 5125;
constexpr int kRemoveScreen = 5126;
constexpr int kFilterBox = 5127;
constexpr int kPlaceholder = 1006;
} // namespace DeviceBrowserIds
