/*
 * Answers the messages that edit, fetch, apply and compare recipe settings, and tells the device
 * manager which addresses they use. An edit or an apply first withdraws the uses of the settings
 * held, then records those of the new ones and replaces m_settings last, since the old references
 * are read from it. A compare moves the uses between two settings the caller gives and leaves the
 * held ones alone.
 */
#include "CRecipeWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr uint32_t kRecipeUsageKind = 4;

void SendUse(UINT message, uint32_t reference, const ReferenceUse& use, bool skipZero)
{
    if (skipZero && reference == 0)
        return;
    // The message carries an address without const, so a copy goes out: whatever the receiver
    // writes there cannot reach the structure SendUses goes on reusing.
    ReferenceUse copy = use;
    SendToSlot(SLOT_DEVICE_MANAGER, message, reference, reinterpret_cast<LPARAM>(&copy));
}
} // namespace

BEGIN_MESSAGE_MAP(CRecipeWnd, CWnd)
ON_MESSAGE(WM_PM_EDIT_RECIPE_SETTINGS, OnEditRecipeSettings)
ON_MESSAGE(WM_PM_GET_RECIPE_SETTINGS, OnGetRecipeSettings)
ON_MESSAGE(WM_PM_APPLY_RECIPE_SETTINGS, OnApplyRecipeSettings)
ON_MESSAGE(WM_PM_COMPARE_RECIPE_SETTINGS, OnCompareRecipeSettings)
END_MESSAGE_MAP()

int CRecipeWnd::SetProjectFolder(const CString& folder)
{
    m_projectFolder = folder;
    return 1;
}

void CRecipeWnd::SendUses(const CRecipeSettings& settings, UINT message, bool numbered, bool skipZero)
{
    ReferenceUse use;
    use.m_UsageKind = kRecipeUsageKind;
    use.m_SubKind = kRecipeUsageKind;
    // The stored count is capped by the blocks present: 20 in use with 16 stored walks 16.
    uint32_t blocks = settings.m_BlocksInUse < settings.m_Blocks.size() ? settings.m_BlocksInUse
                                                                        : static_cast<uint32_t>(settings.m_Blocks.size());
    for (uint32_t i = 0; i < blocks; ++i)
    {
        const CRecipeChannelRecord& block = settings.m_Blocks[i];
        // Blocks count from 1 and channels from 0: the second channel of the third block goes out
        // as number 3, index 1.
        use.m_Number = numbered ? i + 1 : 0;
        // The channel loop leaves its last index behind, so it is set back before the next block's
        // own references are sent.
        use.m_Index = 0;
        SendUse(message, block.m_Reference1, use, skipZero);
        SendUse(message, block.m_Reference2, use, skipZero);
        uint32_t channels = settings.m_ChannelsPerBlock < block.m_Items.size()
                                ? settings.m_ChannelsPerBlock
                                : static_cast<uint32_t>(block.m_Items.size());
        for (uint32_t j = 0; j < channels; ++j)
        {
            use.m_Index = numbered ? j : 0;
            SendUse(message, block.m_Items[j].m_Reference, use, skipZero);
        }
    }
}

void CRecipeWnd::MoveUses(const CRecipeSettings& oldSettings, const CRecipeSettings& newSettings)
{
    SendUses(oldSettings, WM_DM_REMOVE_ADDRESS_USE, true, true);
    SendUses(newSettings, WM_DM_ADD_ADDRESS_USE, true, false);
}

LRESULT CRecipeWnd::OnEditRecipeSettings(WPARAM, LPARAM)
{
    // The dialog works on a copy, so an answer other than 1 leaves the settings, the modified flag
    // and the recorded uses as they were.
    CRecipeSettings edited = m_settings;
    LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_RECIPE_DATA_SETTINGS,
                                reinterpret_cast<LPARAM>(&edited));
    if (answer == 1)
    {
        MoveUses(m_settings, edited);
        m_settings = edited;
        m_modified = 1;
    }
    return answer;
}

LRESULT CRecipeWnd::OnGetRecipeSettings(WPARAM, LPARAM lParam)
{
    auto* target = reinterpret_cast<CRecipeSettings*>(lParam);
    if (target == nullptr)
        return 0;
    *target = m_settings;
    return 1;
}

LRESULT CRecipeWnd::OnApplyRecipeSettings(WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<const CRecipeSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    SendUses(m_settings, WM_DM_REMOVE_ADDRESS_USE, false, false);
    SendUses(*settings, WM_DM_ADD_ADDRESS_USE, false, false);
    m_settings = *settings;
    m_modified = 1;
    return 1;
}

LRESULT CRecipeWnd::OnCompareRecipeSettings(WPARAM wParam, LPARAM lParam)
{
    auto* oldSettings = reinterpret_cast<const CRecipeSettings*>(wParam);
    auto* newSettings = reinterpret_cast<const CRecipeSettings*>(lParam);
    if (oldSettings == nullptr || newSettings == nullptr)
        return 0;
    MoveUses(*oldSettings, *newSettings);
    return 1;
}
