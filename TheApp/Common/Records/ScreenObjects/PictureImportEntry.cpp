/*
 * Copies and destroys an import entry together with the record it owns. Construction from another
 * entry and assignment both end in CopyFrom, so the ownership rule is kept in one place.
 */
#include "Records/ScreenObjects/PictureImportEntry.h"

#include "Records/ScreenObjects/ScreenObjectRecord.h"

PictureImportEntry::PictureImportEntry(const PictureImportEntry& source) : DataRecord()
{
    // The member defaults are already in place, so CopyFrom sees a null m_AttachedRecord and
    // allocates a separate record when the source has one.
    CopyFrom(source);
}

PictureImportEntry::~PictureImportEntry()
{
    delete m_AttachedRecord;
}

// Deep-copies the owned attached record, reusing the destination's.
PictureImportEntry& PictureImportEntry::CopyFrom(const PictureImportEntry& source)
{
    if (&source == this)
        return *this;
    m_PictureNumber = source.m_PictureNumber;
    m_SecondWord = source.m_SecondWord;
    m_ThirdWord = source.m_ThirdWord;
    m_PictureName = source.m_PictureName;
    m_FileName = source.m_FileName;
    m_Flags = source.m_Flags;
    m_FileKind = source.m_FileKind;
    m_Folder = source.m_Folder;
    m_Words = source.m_Words;
    if (source.m_AttachedRecord == nullptr)
    {
        delete m_AttachedRecord;
        // Nulled so that neither the destructor nor a later copy deletes it again.
        m_AttachedRecord = nullptr;
    }
    else
    {
        if (m_AttachedRecord == nullptr)
            m_AttachedRecord = new ScreenObjectRecord();
        m_AttachedRecord->CopyFrom(*source.m_AttachedRecord);
    }
    m_FurtherWord = source.m_FurtherWord;
    m_CreatorWords = source.m_CreatorWords;
    m_LastText = source.m_LastText;
    return *this;
}
