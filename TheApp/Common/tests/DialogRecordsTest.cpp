// The small records that the dialogs of other subsystems build, copy and pass on: the message import
// rows, the printer list (which owns its entries), the script browser's entry and the script
// editor's settings.
#include <gtest/gtest.h>

#include <cstring>

#include "Records/Messages/MessageImportRow.h"
#include "Records/Project/PrinterList.h"
#include "Records/Scripts/ScriptBrowserEntry.h"
#include "Records/Scripts/ScriptEditorSettings.h"

TEST(DialogRecordsTest, AnImportRowTakesEveryColumnAndTheArrayGrowsByAssignedRows)
{
    MessageImportRow row;
    for (const CString& text : row.m_Texts)
        EXPECT_TRUE(text.IsEmpty());
    MessageImportRow filled;
    // Every column gets its own text, so a column that is skipped or lands in another's place is
    // noticed.
    for (int i = 0; i < MessageImportRow::kColumnCount; ++i)
        filled.m_Texts[i].Format("column %d", i);
    row.Assign(filled);
    // Assigning the row to itself must leave the texts as they were; the loop below checks them
    // after both assignments.
    row.Assign(row);
    for (int i = 0; i < MessageImportRow::kColumnCount; ++i)
        EXPECT_STREQ(row.m_Texts[i], filled.m_Texts[i]) << i;

    MessageImportRows rows;
    EXPECT_EQ(rows.GetSize(), 0);
    rows.Add(filled);
    filled.m_Texts[7] = "changed";
    ASSERT_EQ(rows.GetSize(), 1);
    EXPECT_STREQ(rows[0].m_Texts[7], "column 7") << "the array holds its own copy";
}

// The list frees its entries, skipping a null one; a copy holds copies, so both lists can go.
TEST(DialogRecordsTest, APrinterListOwnsItsEntriesAndACopyNeverSharesThem)
{
    // Created with new so that it can be destroyed while the copy is still in use.
    auto* list = new PrinterList;
    list->Add(new PrinterEntry(3, "Printer A", "detail A"));
    // Put straight into the array, past the list's own Add. The source then holds three slots, and
    // Printer B, at index 2 here, moves up to index 1 in the copy.
    list->m_Entries.Add(nullptr);
    list->Add(new PrinterEntry(4, "Printer B", "detail B"));
    PrinterList copy(*list);
    ASSERT_EQ(copy.GetCount(), 2) << "the null entry is not copied";
    EXPECT_NE(copy.GetAt(0), list->GetAt(0));
    EXPECT_STREQ(copy.GetAt(1)->m_DetailText, "detail B");
    EXPECT_EQ(copy.GetAt(0)->m_Number, 3);
    delete list; // frees its two entries, not the null one, not the copy's
    // Read after the source is gone: a copy that shared its entries would now point at freed
    // memory.
    EXPECT_STREQ(copy.GetAt(0)->m_Name, "Printer A");

    PrinterList assigned;
    // An entry that the assignment must replace: the count afterwards is 2, not 3.
    assigned.Add(new PrinterEntry(9, "old", ""));
    assigned = copy;
    // The list is assigned to itself through a reference. It must not free its entries before it
    // has copied them, or the names checked below would be lost.
    PrinterList& same = assigned;
    assigned = same;
    ASSERT_EQ(assigned.GetCount(), 2);
    EXPECT_STREQ(assigned.GetAt(1)->m_Name, "Printer B");
}

TEST(DialogRecordsTest, AScriptBrowserEntryCopiesItsOwnPartOnlyThroughItsOwnAssign)
{
    DataBlockRecord script;
    script.m_ScriptNumber = 12;
    script.m_Name = "Fill";
    // Building an entry from a plain script record takes over the script's fields and leaves the
    // entry's own text empty.
    ScriptBrowserEntry built(script);
    EXPECT_EQ(built.m_ScriptNumber, 12u);
    EXPECT_TRUE(built.m_EntryText.IsEmpty());

    ScriptBrowserEntry source;
    source.m_ScriptNumber = 5;
    source.m_EntryNumber = 77;
    source.m_EntryText = "carried";
    ScriptBrowserEntry target;
    // The qualified call runs the base record's copy, which knows nothing of the entry number and
    // text, so they keep their defaults. Code that needs the whole entry has to call Assign.
    target.DataBlockRecord::CopyFrom(source);
    EXPECT_EQ(target.m_ScriptNumber, 5u);
    EXPECT_EQ(target.m_EntryNumber, 0) << "the script's part only";
    EXPECT_TRUE(target.m_EntryText.IsEmpty());
    target.Assign(source);
    // Assigning the entry to itself must not clear what the line before brought in.
    target.Assign(target);
    EXPECT_EQ(target.m_EntryNumber, 77);
    EXPECT_STREQ(target.m_EntryText, "carried");
    ScriptBrowserEntry copied(source);
    EXPECT_STREQ(copied.m_EntryText, "carried");
}

TEST(DialogRecordsTest, TheScriptEditorSettingsStartWithTheEditorsDefaultsAndCopyWhole)
{
    ScriptEditorSettings defaults;
    EXPECT_EQ(defaults.m_TabWidth, 4);
    EXPECT_EQ(defaults.m_CommentColour, 0x008000u);
    EXPECT_EQ(defaults.m_KeywordColour, 0xFF0000u);
    EXPECT_EQ(defaults.m_BracketColour, 0x0000FFu);
    EXPECT_EQ(defaults.m_LineCountLimit, 0);
    EXPECT_EQ(defaults.m_LineLengthLimit, 0);
    // The default font names no typeface; its face name is empty.
    EXPECT_EQ(defaults.m_EditorFont.lfFaceName[0], '\0');

    ScriptEditorSettings filled;
    filled.m_LineCountLimit = 500;
    filled.m_LineLengthLimit = 120;
    filled.m_EditorFont.lfHeight = -13;
    filled.m_EditorFont.lfItalic = 1;
    lstrcpyA(filled.m_EditorFont.lfFaceName, "Courier New");
    filled.m_TabWidth = 8;
    filled.m_CommentColour = 1;
    filled.m_KeywordColour = 2;
    filled.m_BracketColour = 3;
    filled.m_field8 = 4;
    filled.m_field9 = 5;
    const ScriptEditorSettings copy(filled);
    // Compares the font structure byte for byte, including the part of the face name buffer behind
    // its terminating zero, so the copy has to take the structure whole and not just the name as a
    // string.
    EXPECT_EQ(std::memcmp(&copy.m_EditorFont, &filled.m_EditorFont, sizeof(LOGFONTA)), 0);
    EXPECT_EQ(copy.m_LineCountLimit, 500);
    EXPECT_EQ(copy.m_LineLengthLimit, 120);
    EXPECT_EQ(copy.m_TabWidth, 8);
    EXPECT_EQ(copy.m_BracketColour, 3u);
    EXPECT_EQ(copy.m_field8, 4u);
    EXPECT_EQ(copy.m_field9, 5u);
}
