// The loaded objects a hand-over has prepared and not yet had made: a run of top-level objects, which
// the screen-object library makes in one request. Each keeps its file record, its editor record and the
// list item that receives its reference, in the order the objects are made.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

class CFileRecord;

struct LoadedObject
{
    CFileRecord* record = nullptr;
    std::unique_ptr<ScreenObjectRecord> editorRecord;
    CObjectGroupItem item;
    uint32_t section = 0;
};

using LoadedObjectRun = std::vector<LoadedObject>;
