// The whole screen list as the project manager and the serializer exchange it for the screen list
// file: owned screen records, the index where each group of kinds starts, and the total count.
#pragma once

#include <cstdint>

#include "CDWordArray.h"
#include "CPtrArray.h"
#include "Records/DataRecord.h"

class ScreenFileRequest;

class CScreenIndexRecord : public DataRecord
{
public:
    // construction
    CScreenIndexRecord() = default;
    CScreenIndexRecord(const CScreenIndexRecord& source);
    CScreenIndexRecord& operator=(const CScreenIndexRecord& source) { return CopyFrom(source); }
    ~CScreenIndexRecord() override;

    // operations
    // The total and the group starts; every screen record into a new record of its own.
    virtual CScreenIndexRecord& CopyFrom(const CScreenIndexRecord& source);
    // Takes ownership of the record.
    void AddScreen(ScreenFileRequest* screen) { m_Screens.Add(screen); }
    ScreenFileRequest* GetScreen(int index) const { return static_cast<ScreenFileRequest*>(m_Screens[index]); }
    int GetCount() const { return m_Screens.GetSize(); }

    // attributes
    CPtrArray m_Screens; // ScreenFileRequest*, owned
    CDWordArray m_GroupStarts;
    uint32_t m_Total = 0;

private:
    void DeleteScreens();
};
