// The view page of the part sheet: how the part is drawn (a library design, two state pictures or a
// plain frame), the colours and fill patterns of the design's layers, where the part sits on its
// screen, the options of buttons and lamps and a bar graph's value, with a live preview. The position
// and size are checked against the screen's size before Apply or OK writes them into the record.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "CAcceleratorTable.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "Records/Editor/EditorViewOptions.h"

class CColorButton;
class PartsRecord;
class PartAppearanceRecord;
struct ViewPageLayout;

class CCommonViewPPage : public CPartPropertyPage
{
    DECLARE_DYNCREATE(CCommonViewPPage)
public:
    // view kinds of the record
    static constexpr int32_t kDesignView = 0;
    static constexpr int32_t kPictureView = 1;
    static constexpr int32_t kPlainView = 2;
    // the screen size when the project manager gives none
    static constexpr int kDefaultScreenWidth = 320;
    static constexpr int kDefaultScreenHeight = 240;
    // the caller kind with which the page asks the picture manager for a picture
    static constexpr WPARAM kPictureCallerKind = 32;

    // construction: for run-time class creation only (no record)
    CCommonViewPPage();
    explicit CCommonViewPPage(PartsRecord* record);
    ~CCommonViewPPage() override;

    // overridables
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void CommitToRecord() override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnDesignView();
    afx_msg void OnPictureView();
    afx_msg void OnPlainView();
    afx_msg void OnOffState();
    afx_msg void OnOnState();
    afx_msg void OnChoose();
    afx_msg void OnColourButton(UINT id);
    afx_msg void OnPatternButton(UINT id);
    afx_msg void OnButtonOption();
    afx_msg void OnNoOffDisplay();
    afx_msg void OnExtraButton();
    DECLARE_MESSAGE_MAP()

    // The group view page shares everything below, and fills and checks the geometry of a merged
    // record and opens its own detail view.
    static constexpr DWORD kHelpContext = 0x31F1F;
    PartsRecord* Parts() const { return static_cast<PartsRecord*>(Record()); }
    int32_t TypeCode() const;
    int32_t ViewKind() const;
    const ViewPageLayout& Layout() const;
    bool IsPilotLamp() const;
    // The series' view kinds of the part: whether its kind radios show, whether the plain frame is
    // one of them, and whether one picture serves both states.
    bool OffersViewKindChoice() const;
    bool OffersPlainFrame() const;
    bool ViewKindForced() const;
    bool TakesOnePicture() const;
    // Only the lamps show the lamp boxes; in a button's record the same words hold its operation.
    bool CarriesLampOptions() const;
    bool Checked(int id) const;
    void Check(int id, bool checked);
    void Show(int id, bool show);
    void Enable(int id, bool enable);
    void CheckViewKindRadio(int chosen);
    void CheckStateRadio(int stateIndex);

    // initialisation
    void CreateColourButtons();
    void ApplyLayout();
    void ShowViewKindChoice();
    void LoadKeys();
    virtual void FillGeometry();
    // A record whose extra-button state is 1 opens with the extended controls.
    virtual void OpenDetailViewIfSet();
    // the record's (or the backup's) colours and patterns into the buttons
    void LoadViewControls(PartAppearanceRecord& view);
    void TakeShownColours(PartAppearanceRecord& view);
    void TakeWhatAPlainFrameKeeps(PartAppearanceRecord& view) const;
    void ShowPattern(int button, uint32_t pattern);

    // enabling
    void EnableColourControls(bool enable);
    void EnableOffColours(bool enable);
    void UpdateLampControls();
    bool HoldLampOption(bool noOffDisplay);
    void UpdateExtendedControls();
    void ApplyDesignLocks();
    void EnableButtonOption();

    // the representation manager
    void AskMinimumSize();
    void RebuildPreview(PartAppearanceRecord& view);
    void GiveDefaultDesign();
    void TakeBackupOnce();

    // drawing
    void DrawPreview();
    void DrawDesign(CDC& dc);
    void DrawPicture(CDC& dc);
    void DrawPlainFrame(CDC& dc);
    void RepaintPreview();

    // choosing
    void ChoosePicture();
    void TakeSinglePicture(int32_t picture);
    void TakeStatePicture(int32_t picture);
    void ChooseDesign();

    // geometry and checks
    void SetSpinRanges();
    // The first of X, Y, width and height outside its spin's range gets the message, the selection
    // and the focus; false then, and the record is unchanged.
    virtual bool CheckGeometry();
    // The four geometry edits in order: X, Y, width, height.
    static constexpr int kGeometryEdits = 4;
    static int GeometryEditId(int index);
    void GeometryRange(int index, int& low, int& high) const;
    // A value outside the edit's spin range gets the range message, the selection and the focus.
    bool CheckGeometryValue(int index, int value);
    // A part drawn from pictures needs both; false after the message.
    bool CheckPictures();
    bool CheckBarValue();
    void SaveView();
    void SaveOptions();

    std::array<CColorButton*, 7> m_colourButtons = {};
    int m_minWidth = 5;
    int m_minHeight = 5;
    // the pictures of the OFF and ON states while the part is drawn from pictures, and whether chosen
    uint32_t m_offPicture = 0;
    uint32_t m_onPicture = 0;
    bool m_offChosen = false;
    bool m_onChosen = false;
    // the design the part is drawn from when the library design is chosen again
    uint32_t m_design = 0;
    // the type's default design, given once to a part opened with pictures or no design
    std::unique_ptr<PartsRecord> m_backup;
    bool m_backupPending = false;
    int m_stateIndex = 0; // 0 the OFF state shown and edited, 1 the ON state
    EditorViewOptions m_viewOptions;
    int m_extraState = 0;
    bool m_picturePreview = true;
    CAcceleratorTable m_keys;
};

// The exported factory of the page lists.
extern "C" CPropertyPage* __cdecl CreateCommonViewPage(void* record);
