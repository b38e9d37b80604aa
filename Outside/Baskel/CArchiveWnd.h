// The archive packer's service window in SLOT_ARCHIVE: its message map binds the four requests to
// handlers that read the request record (FileListRecord) and
// pack or unpack through ArchivePacker. Every handler answers 1 on success and 0 otherwise.
#pragma once
#include "CComponentWnd.h"

class FileListRecord;

class CArchiveWnd : public CComponentWnd
{
public:
    // Construction
    CArchiveWnd() = default;

    // Overridables: creates the window in SLOT_ARCHIVE once.
    int Initialize() override;

private:
    LRESULT OnPackList(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnpackToFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnPack(WPARAM wParam, LPARAM lParam);
    LRESULT OnExtract(WPARAM wParam, LPARAM lParam);

    // Runs one request on the record of lParam; 0 for a null record or when the work throws.
    template <class Work> static LRESULT Answer(LPARAM lParam, Work work);

    DECLARE_MESSAGE_MAP()
};
