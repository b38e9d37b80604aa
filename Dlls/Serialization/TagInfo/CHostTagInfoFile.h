// The tag-information file of a host of the native-tag link. It writes the file a host starts with:
// the station number, the changed-file flag and the tags of its list in the record form. Its location
// texts lack the plain file's three settings sub-kinds.
#pragma once

#include "TagInfo/CTagInfoFile.h"

class CHostTagInfoFile : public CTagInfoFile
{
public:
    static constexpr int kNoStation = -1;

    // Construction
    CHostTagInfoFile();

    // Operations
    // Writes the file at path; kNoStation writes no "StationNo" (the internal device's file). FALSE
    // when the document could not be made or written; an existing file then stays as it was.
    BOOL WriteStationFile(const CString& path, int hostNumber);
};
