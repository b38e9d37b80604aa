// The files by which the hub's clean-up at start-up (WM_HUB_CLEAN_TEMP_FILES) judges a working folder
// "~<time>" of its temp folder: its first "*.tmp" file, which a running editor holds open for writing,
// and a "*.t2f" transfer file, which makes an abandoned folder one to offer for recovery.
#pragma once

// Placed by the project manager in the working folder of a format conversion while the conversion runs.
constexpr char CONVERSION_MARK_FILE[] = "~Conversion.tmp";
