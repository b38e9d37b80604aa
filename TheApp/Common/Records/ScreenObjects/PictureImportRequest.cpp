/*
 * Copies an import request by sharing its entry pointers. A copy-constructed request starts with
 * an empty map and ends with just the source's entries, while assignment adds to those present.
 */
#include "Records/ScreenObjects/PictureImportRequest.h"

PictureImportRequest::PictureImportRequest(const PictureImportRequest& source) : DataRecord()
{
    CopyFrom(source);
}

PictureImportRequest::~PictureImportRequest() = default;

// Merges the source's entry pointers into the map; the destination's other entries stay.
PictureImportRequest& PictureImportRequest::CopyFrom(const PictureImportRequest& source)
{
    if (&source == this)
        return *this;
    for (POSITION at = source.m_Entries.GetStartPosition(); at;)
    {
        CString name;
        void* entry = nullptr;
        source.m_Entries.GetNextAssoc(at, name, entry);
        // A name already present gets the source's pointer; the replaced entry is not deleted
        // here.
        m_Entries.SetAt(name, entry);
    }
    m_ProjectDatabaseWord = source.m_ProjectDatabaseWord;
    m_TransparentColour = source.m_TransparentColour;
    m_TransparentFlag = source.m_TransparentFlag;
    m_LastWord = source.m_LastWord;
    return *this;
}
