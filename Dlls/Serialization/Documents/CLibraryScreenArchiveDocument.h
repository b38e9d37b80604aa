// The document of a library screen (screen kind 2): a screen kept outside the project for reuse. Its
// 52-byte head records the writing format's version; after the common sections it keeps the names of
// the pictures and the security groups its parts use, so another project can take them over.
#pragma once
#include <vector>

#include "Documents/CScreenArchiveDocument.h"
#include "Documents/LibraryScreenHead.h"
#include "Documents/ScreenHeader.h"

class CStringArray;

class CLibraryScreenArchiveDocument : public CScreenArchiveDocument
{
public:
    static constexpr int kTablePlaces = 6;
    static constexpr int32_t kNmfPictureKind = 12;

    // construction
    explicit CLibraryScreenArchiveDocument(ScreenDocumentHost& host,
                                         const ScreenDocumentFormat& format = Format470Documents())
        : CScreenArchiveDocument(host, format)
    {
    }

    // overridables
    BOOL Save(ScreenFileRequest* request) override;
    BOOL Load(ScreenFileRequest* request) override;

    // The version text of the library screen file at the request's path, or at a path; the text stays
    // as it was when the file cannot be read (a missing file is told with message 212).
    BOOL ReadVersion(CString& text, ScreenFileRequest* request) override;
    BOOL ReadFileVersion(CString& text, const CString& path);

protected:
    // The pictures read go to the picture manager (1043), one library of them.
    void HandPicturesOver();

    LibraryScreenHead m_head;
    LibrarySectionOffsets m_sections;
    CString m_name;
    std::vector<LinkedScreenEntry> m_table;
    std::vector<PictureReference> m_pictures;

private:
    void CollectPictures();
    void CollectSecurityGroups();
    BOOL FillHead();
    void ComputeOffsets();
    void WriteDocument(CArchive& ar);
    BOOL ReadDocument(CArchive& ar) override;
    void ReadPictureList(CArchive& ar);
    void ReadSecurityTable(CArchive& ar);
    void ApplyToRequest() override;
    void HandSecurityGroupsOver();
    void SplitAtDots(const CString& fileName, CStringArray& parts);
    static uint32_t PictureListSize(const std::vector<PictureReference>& pictures);
    // The offset words after the name: two, or three with the security groups'.
    uint32_t SectionOffsetsSize() const;

    std::vector<SecurityGroupEntry> m_nameTable;
};
