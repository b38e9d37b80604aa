// The frame definitions of the current panel model: the frame types in the order of the [FRAMETYPE]
// keys, each with its frames, read once from the model's frame-definition file.
#pragma once
#include <cstdint>

#include "CFrameType.h"
#include "CMapStringToPtr.h"
#include "CObject.h"
#include "CPtrArray.h"

class CFrameCatalog : public CObject
{
public:
    // Construction
    CFrameCatalog() = default;
    ~CFrameCatalog() override;
    CFrameCatalog(const CFrameCatalog&) = delete;
    CFrameCatalog& operator=(const CFrameCatalog&) = delete;

    // Attributes
    int GetTypeCount() const { return m_Types.GetSize(); }
    CFrameType* TypeAt(int index) const { return static_cast<CFrameType*>(m_Types.GetAt(index)); }
    // The first frame type in key order with the code; null when there is none.
    CFrameType* FindType(uint16_t code) const;

    // Operations
    // Reads the whole file; 0 when a frame type cannot be read (the caller then clears the catalog).
    BOOL Load(LPCSTR definitionFile);
    void Clear();

    CString m_Path;
    CString m_SeriesText;
    int32_t m_SeriesCode = 0;

private:
    CPtrArray m_Types; // CFrameType*, owned
    CMapStringToPtr m_TypesByName;
};
