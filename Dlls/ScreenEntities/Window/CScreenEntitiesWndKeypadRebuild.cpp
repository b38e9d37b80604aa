// Re-laying out a keypad after its sheet changed it: unlike a display's keys, a keypad's keys are all
// made new from the keypad design, each taking the edited key's settings, so that the whole keypad
// looks as the edited key does.
#include "ButtonsAndCommands/CKeyButton.h"
#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "Window/KindDefaultField.h"
#include "Records/ScreenObjects/GroupItemPacket.h"
#include "Records/ScreenObjects/KeyLayoutArray.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
// Makes a keypad's keys anew from one edited key. ApplyKeypadLayout asks for the design's key
// layout, makes one key per layout entry through OnApplyRecord, and hands each made key to
// TakeKeypadKey, which joins the layout's place, code and text with the edited record's look. The
// edited record is source and result at once: it is stored as the keypad default, and its design
// words are rewritten from the last laid-out key. m_creationContext holds the rebuild value just
// while the keys are being made.
constexpr int32_t kNormalContext = 77;
constexpr int32_t kRebuildContext = 76;
constexpr int kSharedDesignWords = 3;
// The parts words a keypad's keys share; the second is the key's own.
constexpr int kSharedPartsWords[] = {1, 3, 4, 5};
} // namespace

LRESULT CScreenEntitiesWnd::ApplyKeypadLayout(KeyButtonRecord& edited, GroupItemPacket& packet,
                                              const KeyListNumbers& numbers)
{
    m_kindDefaults.StoreDefaults(TYPE_KEYPAD_DESIGN, edited);
    // The last item of the packet is not counted as a key: 13 items give 12 keys.
    const int keyCount = packet.m_Items.GetSize() - 1;
    const auto design = static_cast<int32_t>(KeyButtonFields::KeypadDesignNumber(edited));
    KeyLayoutArray keys;
    LRESULT answer = 1;
    // When the layout request fails, no key is made, the answer stays 1 and the edited settings
    // are still stored.
    if (RequestKeyLayoutForDesign(keyCount, design, edited.m_StartPoint, TYPE_KEYPAD_DESIGN, keys) == 1)
    {
        m_creationContext = kRebuildContext;
        KeyButtonRecord keyTemplate;
        keyTemplate.m_OwnerKey = edited.m_OwnerKey;
        const KeyButtonRecord* last = nullptr;
        // Both bounds are needed: 12 items with a layout of 10 keys make 10 keys, and neither
        // array is read past its end.
        for (int t = 0; t < keyCount && t < keys.GetSize(); ++t)
        {
            const KeyButtonRecord& layout = *keys.Key(t);
            keyTemplate.m_StartPoint = layout.m_StartPoint;
            keyTemplate.m_EndPoint = layout.m_EndPoint;
            CObjectGroupItem* item = packet.m_Items.GetAt(t);
            ObjectPacket made(&keyTemplate, item);
            answer = OnApplyRecord(TYPE_KEY_BUTTON, reinterpret_cast<LPARAM>(&made));
            // The item's reference is looked up after the apply call, and a refused key is passed
            // over while the loop goes on.
            if (CScreenEntity* key = answer != 0 ? LookupObject(item->GetReference()) : nullptr)
                TakeKeypadKey(*key, layout, edited, numbers.keypadMarks && t == 0);
            last = &layout;
        }
        m_creationContext = kNormalContext;
        // The pointer aims into the local key array, so it is used here, while that array still
        // lives.
        if (last != nullptr)
        {
            const int64_t lastDesign = KindFieldOf(*last, KindDefaultField::DesignB);
            WriteKindField(edited, KindDefaultField::DesignA, lastDesign);
            WriteKindField(edited, KindDefaultField::DesignB, lastDesign);
        }
    }
    // Stored a second time because the design words may have changed since the first store.
    m_kindDefaults.StoreDefaults(TYPE_KEYPAD_DESIGN, edited);
    return answer;
}

void CScreenEntitiesWnd::TakeKeypadKey(CScreenEntity& key, const KeyButtonRecord& layout,
                                       KeyButtonRecord& edited, bool withMarks)
{
    // Starts from the key's own record, so that fields not assigned below keep their values when
    // the record is written back.
    KeyButtonRecord record;
    if (key.GetRecord(&record) == 0)
        return;
    record.m_StartPoint = layout.m_StartPoint;
    record.m_EndPoint = layout.m_EndPoint;
    record.m_KeyCode = layout.m_KeyCode;
    record.ModifierText() = layout.m_KeyText;
    record.FirstStateLabel() = layout.m_KeyText;
    record.SecondStateLabel() = layout.m_KeyText;
    // Each shared word is written twice: word 2 of the edited key becomes words 2 and 5 of this
    // one.
    for (int number = 1; number <= kSharedDesignWords; ++number)
    {
        const int64_t value = KindFieldOf(edited, DesignWord(number));
        WriteKindField(record, DesignWord(number), value);
        WriteKindField(record, DesignWord(number + kSharedDesignWords), value);
    }
    for (int number : kSharedPartsWords)
        CopyKindField(edited, record, PartsWord(number));
    CopyKindField(edited, record, KindDefaultField::PartsStyleByte);
    record.m_ButtonSize = edited.m_ButtonSize;
    TakeCaptionColours(edited, record);
    // The key's design comes from its layout entry, not from the edited key, so keys of one keypad
    // can differ in it.
    const int64_t keyDesign = KindFieldOf(layout, KindDefaultField::DesignB);
    WriteKindField(record, KindDefaultField::DesignA, keyDesign);
    WriteKindField(record, KindDefaultField::DesignB, keyDesign);
    if (withMarks)
    {
        KeyButtonFields::KeypadDesignNumber(record) = KeyButtonFields::KeypadDesignNumber(edited);
        KeyButtonFields::FirstKeyWord(record) = KeyButtonFields::FirstKeyWord(edited);
        KeyButtonFields::KeypadFlag(record) = KeyButtonFields::KeypadFlag(edited);
    }
    key.SetRecord(&record);
}
