// The screen button of kind 2 keeps a child object on its screen that outlines its popup screen:
// made when the button comes to kind 2, moved through the service window when its place or name
// changes, deleted when the kind changes away or the button leaves its screen.
#include <gtest/gtest.h>

#include "ButtonsAndCommands/CScreenButton.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartOwnersTest.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Contracts/Core/ObjectStateRecord.h"

namespace
{
using namespace ScreenButtonFields;

// The left edge given here and the fixed top of 8 place the popup screen, apart from the button's
// own rectangle, which ends at (40, 30). The child's corner comes from the former, not from the
// button's place. Reference 321 is what the child later names as its owner.
ScreenButtonRecord Button(uint32_t kind, uint16_t number, int16_t left, const char* name = "SB1")
{
    ScreenButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_PLAIN;
    PartFields::Name(record) = name;
    record.m_OwnerKey = 5;
    record.m_EndPoint = CPoint(40, 30);
    ScreenKind(record) = kind;
    ScreenNumber(record) = number;
    record.ScreenButtonRecord::m_Left = static_cast<uint16_t>(left);
    record.ScreenButtonRecord::m_Top = 8;
    record.m_Objects.InsertAt(new CObjectGroupItem(321, 0, CString()), 0, -1);
    return record;
}

class ScreenButtonChildTest : public PartOwnersTest
{
protected:
    // The child objects on the screen by reference, as the editor and the service window keep them.
    std::map<uint32_t, ChildObjectRecord> m_children;
    // Counted up before use, so the first child gets 701, well apart from the button's 321.
    uint32_t m_nextReference = 700;
    // Plays the screen's editor. A request to create numbers the child, writes that number back
    // into the caller's group item and files the record under it; the button needs the number to
    // address the child later. A request to delete erases every reference in the list.
    RecordingWindow m_editor{[this](UINT m, WPARAM w, LPARAM l) {
        if (m == WM_CORE_FRAME_OBJECT_REQUEST_6074)
        {
            reinterpret_cast<CObjectGroupItem*>(w)->SetReference(++m_nextReference);
            m_children[m_nextReference] = *reinterpret_cast<ChildObjectRecord*>(l);
        }
        else if (m == WM_CORE_FRAME_OBJECTS_REQUEST_6075)
        {
            const auto& list = *reinterpret_cast<CObjectGroupList*>(l);
            for (int i = 0; i < list.GetItemCount(); ++i)
                m_children.erase(list.GetObjectReference(i));
        }
        return LRESULT(1);
    }};
    // Plays the service window, keyed by the child's reference: it hands the stored record out or
    // replaces it, and answers 0 for a reference that does not exist. A move or rename thus
    // changes the entry in m_children in place.
    SlotDouble m_view{m_process.Table(), SLOT_SCREEN_ENTITIES, [this](UINT m, WPARAM w, LPARAM l) {
                          auto found = m_children.find(static_cast<uint32_t>(w));
                          if (found == m_children.end())
                              return LRESULT(0);
                          if (m == WM_SE_GET_RECORD)
                              *reinterpret_cast<ChildObjectRecord*>(l) = found->second;
                          else if (m == WM_SE_SET_RECORD)
                              found->second = *reinterpret_cast<ChildObjectRecord*>(l);
                          return LRESULT(1);
                      }};
    // Knows two popup screens: number 7 is found as 67 and measures 100 by 50, number 9 is found
    // as 69 and measures 120 by 50. Other numbers are not found.
    SlotDouble m_projects{m_process.Table(), SLOT_PROJECT_MANAGER, [this](UINT m, WPARAM w, LPARAM l) {
                              if (m == WM_PM_FIND_SCREEN)
                                  return LRESULT(w == 7 || w == 9 ? 60 + w : 0);
                              if (m == WM_PM_GET_SCREEN_DIMENSIONS)
                              {
                                  reinterpret_cast<int32_t*>(l)[0] = w == 67 ? 100 : 120;
                                  reinterpret_cast<int32_t*>(l)[1] = 50;
                                  return LRESULT(1);
                              }
                              if (m != WM_PM_GET_SCREEN_WINDOW)
                                  return LRESULT(0);
                              *reinterpret_cast<HWND*>(l) = m_editor.Handle();
                              return LRESULT(1);
                          }};

    // The expectation does not end the function, so an empty map needs its own way out before
    // begin() is read.
    CRect OnlyChildRect()
    {
        EXPECT_EQ(m_children.size(), 1u);
        if (m_children.empty())
            return CRect();
        const ChildObjectRecord& child = m_children.begin()->second;
        return CRect(child.m_StartPoint, child.m_EndPoint);
    }
};

TEST_F(ScreenButtonChildTest, KindTwoOutlinesItsPopupScreen)
{
    CScreenButton button(CREATION_LOADED, Button(2, 7, 10));
    // Left 10 plus width 100 gives 110, top 8 plus height 50 gives 58.
    EXPECT_EQ(OnlyChildRect(), CRect(10, 8, 110, 58)) << "the popup screen's size at its place";
    const ChildObjectRecord& child = m_children.begin()->second;
    EXPECT_EQ(child.m_TypeCode, 16);
    EXPECT_EQ(child.m_PopupScreenNumber, 7);
    EXPECT_EQ(child.m_OwnerReference, 321);
    EXPECT_EQ(child.m_OwnerTypeCode, TYPE_SCREEN_BUTTON);
    EXPECT_EQ(child.m_PopupScreenName, CString("SB1"));

    // The steps act on one button, each starting where the one before ended, so their order
    // matters: kind 4 must remove the child for the next step to create it again. Screen 9 widens
    // the rectangle to 30 + 120 = 150.
    const struct
    {
        const char* what;
        uint32_t kind;
        uint16_t number;
        int16_t left;
        const char* name;
        size_t children;
        CRect rect;
    } steps[] = {
        {"moved", 2, 7, 30, "SB1", 1, CRect(30, 8, 130, 58)},
        {"another popup screen", 2, 9, 30, "SB1", 1, CRect(30, 8, 150, 58)},
        {"kind 4 links but shows nothing", 4, 9, 30, "SB1", 0, CRect()},
        {"kind 2 again", 2, 9, 30, "SB1", 1, CRect(30, 8, 150, 58)},
        {"renamed", 2, 9, 30, "SB2", 1, CRect(30, 8, 150, 58)},
        {"a plain screen change", 1, 9, 30, "SB2", 0, CRect()},
    };
    for (const auto& step : steps)
    {
        ScreenButtonRecord next = Button(step.kind, step.number, step.left, step.name);
        ASSERT_EQ(button.SetRecord(&next), 1) << step.what;
        ASSERT_EQ(m_children.size(), step.children) << step.what;
        // The button's own list is compared with the editor's map: both must gain and lose the
        // child together.
        EXPECT_EQ(button.ChildObject().m_Objects.GetItemCount(), static_cast<int>(step.children)) << step.what;
        if (step.children == 0)
            continue;
        EXPECT_EQ(OnlyChildRect(), step.rect) << step.what;
        EXPECT_EQ(m_children.begin()->second.m_PopupScreenName, CString(step.name)) << step.what;
    }
}

TEST_F(ScreenButtonChildTest, TheChildLeavesAndReturnsWithTheButton)
{
    CScreenButton button(CREATION_LOADED, Button(2, 7, 0));
    ASSERT_EQ(m_children.size(), 1u);
    button.ReleaseReferences();
    EXPECT_TRUE(m_children.empty()) << "a deleted button deletes its child object";
    EXPECT_EQ(button.ChildObject().m_Objects.GetItemCount(), 0);
    // RegisterReferences has to create the child anew, because the release erased it from the
    // editor and emptied the button's list.
    button.RegisterReferences();
    EXPECT_EQ(m_children.size(), 1u) << "an undone delete brings it back";
}
} // namespace
