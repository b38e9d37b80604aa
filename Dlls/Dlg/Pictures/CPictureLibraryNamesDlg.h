// The picture libraries of the project (dialog code 28), worked on in the caller's CPictureLibraryList:
// OK adds a library under the typed name, Delete marks the selected ones deleted, once their pictures
// all are. However it closes, the list goes to the picture manager and the answer is IDOK, so that
// the marks of a cancelled run are applied too.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Values/CPictureLibraryList.h"

class CPictureLibraryNamesDlg : public CBaseDlg
{
public:
    static constexpr int kNameLength = 8;

    explicit CPictureLibraryNamesDlg(CPictureLibraryList* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // A library of that name, byte for byte, that is not marked deleted.
    bool LibraryNameExists(const CString& name) const;
    void OnNameChange();
    void OnListSelectionChange();
    void MarkSelectedDeleted();
    // Marks every library of the name whose pictures are all deleted (marked set when one was); false,
    // with the refusal shown, when one of them keeps a picture.
    bool MarkLibrariesDeleted(const CString& name, const CString& refusal, bool& marked);
    void Refuse(int message);
    void StoreAndClose();

    CPictureLibraryList* m_record;
};
