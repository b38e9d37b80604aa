// The position and size dialog (dialog code 42, template 226) of a picture: left, top, width and
// height against the screen's size, another picture (which brings its own size), the picture flag,
// and a preview on the screen. The record is written only when the checks pass.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"

class PictureFigureRecord;

class CPositionSizeDlg : public CBaseDlg
{
public:
    explicit CPositionSizeDlg(PictureFigureRecord* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The picture flag as the dialog holds it (the record takes it at OK).
    int32_t PictureFlag() const { return m_pictureFlag; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 196834;
    static constexpr int kFieldLength = 3;
    static constexpr WPARAM kPictureChoiceKind = 32;

    // The screen's width and height from the project manager (0 and 0 for an unknown screen).
    void ReadScreenSize(int32_t& width, int32_t& height) const;
    // One of the four position and size fields.
    static bool IsField(int id);
    void ShowValues(int32_t left, int32_t top, int32_t width, int32_t height);
    void ShowRecordValues();
    bool ValidateAndStore();
    void Preview();
    void ChoosePicture();

    PictureFigureRecord* m_record;
    int32_t m_pictureNumber = 0;
    int32_t m_pictureFlag = 0;
};
