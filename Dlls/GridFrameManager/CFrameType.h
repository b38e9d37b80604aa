// One frame type of a panel model's frame definitions: its frames in entry order, found by code or name.
#pragma once
#include <cstdint>

#include "CMapStringToPtr.h"
#include "CObject.h"
#include "CPanelFrame.h"
#include "CPtrArray.h"

class CFrameType : public CObject
{
public:
    // Construction
    explicit CFrameType(const CString& section) : m_Section(section) {}
    ~CFrameType() override;
    CFrameType(const CFrameType&) = delete;
    CFrameType& operator=(const CFrameType&) = delete;

    // Attributes
    int GetFrameCount() const { return m_Frames.GetSize(); }
    CPanelFrame* FrameAt(int index) const { return static_cast<CPanelFrame*>(m_Frames.GetAt(index)); }
    // The first frame in entry order with the code; null when there is none.
    CPanelFrame* FindFrame(uint16_t code) const;

    // Operations
    // Reads the type's section and its frames "1", "2" ... up to the first missing entry; 0 when a frame
    // cannot be read.
    BOOL Load(LPCSTR definitionFile);

    uint16_t m_Code = 0;
    uint16_t m_Monochrome = 1;
    CString m_Name;
    CString m_Section;

private:
    CPtrArray m_Frames; // CPanelFrame*, owned
    CMapStringToPtr m_FramesByName;
};
