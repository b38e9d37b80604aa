// The path of one movie file of the project's movie list, entered by the engineer: the movie page
// opens it on a new or a copied entry. OK checks the text, makes it a full path on the memory card
// (drive A:, the project's card folder and "MOVIE" for a bare name) and writes it into the entry.
#pragma once
#include "CDialog.h"
#include "CString.h"
#include "Records/Project/MovieFileEntry.h"

class CMovieFileDlg : public CDialog
{
public:
    explicit CMovieFileDlg(MovieFileEntry* entry, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The longest path a card accepts.
    static constexpr int kLongestPath = 249;

protected:
    void OnOK() override;

private:
    // The message that refuses a path as typed; 0 when it may be normalised.
    static int RefusalOf(const CString& text);
    // The full card path of an accepted text; the card folder is asked for only where a bare name
    // needs it.
    static CString Normalised(const CString& text, CString (*cardFolder)());

    MovieFileEntry* m_entry;
    CString m_path;
};
