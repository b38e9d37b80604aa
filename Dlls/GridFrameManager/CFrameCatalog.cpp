/*
 * Builds the list of frame types from a definition file and owns them until Clear or destruction.
 * Each type reads its own section, and the first failure ends the load with the list partly
 * filled.
 */
#include "CFrameCatalog.h"

#include "CStringArray.h"
#include "FrameDefinitionValues.h"

CFrameCatalog::~CFrameCatalog()
{
    Clear();
}

CFrameType* CFrameCatalog::FindType(uint16_t code) const
{
    for (int index = 0; index < m_Types.GetSize(); ++index)
        if (TypeAt(index)->m_Code == code)
            return TypeAt(index);
    return nullptr;
}

BOOL CFrameCatalog::Load(LPCSTR definitionFile)
{
    using namespace FrameDefinitionValues;
    m_Path = definitionFile;
    m_SeriesText = Text(definitionFile, "PDINFORMATION", "SERIES", "", kSeriesBuffer);
    m_SeriesCode = Integer(definitionFile, "PDINFORMATION", "SERIESCODE");
    CStringArray keys;
    Keys(definitionFile, "FRAMETYPE", keys);
    for (int index = 0; index < keys.GetSize(); ++index)
    {
        CString section = Text(definitionFile, "FRAMETYPE", keys[index]);
        if (section.IsEmpty())
            continue;
        auto* type = new CFrameType(section);
        // Listed before it loads, so Clear also deletes a type whose Load fails.
        m_Types.Add(type);
        if (!type->Load(definitionFile))
            return FALSE;
        // Types sharing a name all stay in the list, but the name leads to the last.
        m_TypesByName.SetAt(type->m_Name, type);
    }
    return TRUE;
}

void CFrameCatalog::Clear()
{
    for (int index = 0; index < m_Types.GetSize(); ++index)
        delete TypeAt(index);
    m_Types.RemoveAll();
    m_TypesByName.RemoveAll();
}
