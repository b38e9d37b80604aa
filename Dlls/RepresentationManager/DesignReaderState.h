// What the design-file reader carries from line to line and from file to file: the service window
// holds one, the folder loaders set its group per file.
#pragma once
#include <cstdint>
#include <map>

#include "CString.h"

struct DesignReaderState
{
    int32_t ScanMode = 0;
    CString DesignGroupName = "Default";
    int32_t GroupDesignIndex = 0;
    int32_t NamedDesignOpen = 0;
    uint16_t PictureCategoryCounter = 0;
    // The picture category names under their codes (32000 upward).
    std::map<uint16_t, CString> PictureCategoryNames;
    // The second number of a "COMPLEX" line, less one per component line, waiting for the first switch.
    int32_t PendingComponentCount = 0;
    int32_t ComponentCountPending = 0;

    void BeginFile()
    {
        DesignGroupName = "Default";
        GroupDesignIndex = 0;
    }
};
