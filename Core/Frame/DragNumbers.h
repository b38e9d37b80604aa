// The drags in flight in this process. A drag offers no address, only a small number under a
// private clipboard format; the number names the payload that its drag source keeps until the
// drag ends. A drop accepts a number only while its drag is in flight, so text that another
// program drops in the same format finds nothing.
#pragma once
#include <cstdint>
#include <windows.h>

class COleDataObject;
class DragObjectRecord;

class DragNumbers
{
public:
    // The registered format of the drag-number text; 0 when the platform refuses to register it.
    static CLIPFORMAT Format();
    // A new number for the payload, kept until Withdraw.
    static uint32_t Issue(DragObjectRecord* payload);
    static void Withdraw(uint32_t number);
    // The payload of an in-flight drag; null for an unknown number.
    static DragObjectRecord* Find(uint32_t number);
    // The number a data object offers as its drag-number text: decimal digits only, ending within
    // the block; FALSE for anything else.
    static BOOL ReadNumber(COleDataObject* data, uint32_t& number);
    // The payload of an in-flight drag that the data object offers; null for foreign data.
    static DragObjectRecord* PayloadOf(COleDataObject* data);
};
