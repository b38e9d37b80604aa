// A part's conditions from the editor into the file and back into the editor, with the installed
// trigger-condition library ("PLUGINS\Trevanth.dll" in slot 17) holding, compiling and rebuilding
// them and the device manager double naming the addresses.
#include <gtest/gtest.h>

#include "ArchiveImage.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DeviceManagerDouble.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/InputsAndDisplays/PartExpression.h"
#include "ScriptCompilerDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TestPartRecords.h"

namespace PartConditionWithLibraryTests
{
class PartConditionWithLibrary : public ::testing::Test
{
protected:
    // The library registers through the process's hub, which the service doubles' hub stands in for
    // while the records run.
    void SetUp() override
    {
        WithProcessHub([this]
                       { m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str()); });
        ASSERT_NE(m_library, nullptr);
        ASSERT_NE(GetSlotWindow(SLOT_TRIGGER_CONDITIONS), nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            WithProcessHub([this] { AfxFreeLibrary(m_library); });
    }
    template <class Step> void WithProcessHub(Step step)
    {
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_process.HubWindow());
        step();
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_hub.Handle());
    }

    static LRESULT Ask(UINT message, const void* wParam, const void* lParam)
    {
        return SendToSlot(SLOT_TRIGGER_CONDITIONS, message, reinterpret_cast<WPARAM>(wParam),
                          reinterpret_cast<LPARAM>(lParam));
    }

    // The editor's setting of one condition as the editor leaves it: the text checked and committed,
    // which gives the trigger its number.
    static TriggerConditionSetting EditorSetting(const ConditionTrigger& trigger, int type, int subKind,
                                                 const char* text)
    {
        TriggerConditionSetting setting;
        ConditionSettingFields fields = trigger.Fields(setting);
        fields.type = type;
        fields.subKind = subKind;
        fields.marker = trigger.marker;
        FigureTextRecord condition;
        trigger.Text(condition) = text;
        EXPECT_EQ(Ask(trigger.check, &setting, &condition), 1) << text;
        EXPECT_EQ(Ask(trigger.commit, &setting, &condition), 1) << text;
        EXPECT_NE(fields.handle, 0u) << text;
        return setting;
    }

    // The text the library holds for the trigger's condition of the setting; empty when none.
    static CString CommittedText(TriggerConditionSetting& setting, const ConditionTrigger& trigger)
    {
        FigureTextRecord condition;
        if (Ask(trigger.get,
                reinterpret_cast<const void*>(static_cast<uintptr_t>(trigger.Fields(setting).handle)),
                &condition) != 1)
            return CString();
        return trigger.Text(condition);
    }

    // The part's condition of the trigger through the file: stored from one record, loaded into another.
    static void ThroughTheFile(TestConditionPart& saved, TestConditionPart& loaded, bool operation)
    {
        const std::string bytes = ArchiveImage::Store(
            [&](CArchive& ar)
            { operation ? saved.SerializeOperationCondition(ar) : saved.SerializeDisplayCondition(ar); });
        ArchiveImage::Load(
            bytes, [&](CArchive& ar)
            { operation ? loaded.SerializeOperationCondition(ar) : loaded.SerializeDisplayCondition(ar); });
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    HINSTANCE m_library = nullptr;
};

TEST_F(PartConditionWithLibrary, EachKindOfConditionComesBackToTheEditorCommitted)
{
    m_devices.Add(1, 0, 1, 255, "D1");
    m_devices.Add(1, 0, 7, 255, "D7");
    const struct
    {
        bool operation;
        int type;
        int subKind;
        const char* text;
        const char* back;
    } cases[] = {
        {false, 7, -1, "3", "3"},           {false, 1, -1, "D7", "D7"},
        {false, 3, 2, "D1 = 5", "D1 = 5"},  {false, 6, 0, "(D1 + 2) > D7", "(D1 + 2) > D7"},
        {true, 3, 0, "D7 <> 0", "D7 <> 0"}, {true, 2, -1, "D1", "D1"},
    };
    for (const auto& c : cases)
    {
        const ConditionTrigger& trigger =
            c.operation ? CPartFileRecord::OperationTrigger() : CPartFileRecord::DisplayTrigger();
        TestConditionPart saved;
        const TriggerConditionSetting setting = EditorSetting(trigger, c.type, c.subKind, c.text);
        c.operation ? saved.OperationConditionFromEditor(setting) : saved.DisplayConditionFromEditor(setting);

        TestConditionPart loaded;
        ThroughTheFile(saved, loaded, c.operation);
        TriggerConditionSetting back;
        c.operation ? loaded.OperationConditionToEditor(back) : loaded.DisplayConditionToEditor(back);
        ConditionSettingFields fields = trigger.Fields(back);
        EXPECT_EQ(fields.type, c.type) << c.text;
        EXPECT_NE(fields.handle, 0u) << c.text;
        EXPECT_STREQ(CommittedText(back, trigger), c.back) << c.text;
    }
}

TEST_F(PartConditionWithLibrary, AnExpressionWhoseTagWasRenamedSinceTheSaveComesBackUnderTheNewName)
{
    m_devices.Add(1, 0, 1, 255, "Pump");
    const ConditionTrigger& trigger = CPartFileRecord::DisplayTrigger();
    TestConditionPart saved;
    saved.DisplayConditionFromEditor(EditorSetting(trigger, 3, 0, "Pump = 5"));
    EXPECT_STREQ(saved.m_DisplayConditionExpression, "Pump = 5");
    EXPECT_GT(saved.m_DisplayConditionCode.GetSize(), 0);

    m_devices.m_texts[0] = "Tank";
    TestConditionPart loaded;
    ThroughTheFile(saved, loaded, false);
    TriggerConditionSetting back;
    loaded.DisplayConditionToEditor(back);
    EXPECT_EQ(back.m_ConditionKind, 3u);
    EXPECT_STREQ(CommittedText(back, trigger), "Tank = 5");
}

// A numeric part's conversion expression whose stored text no longer passes the script manager's
// first check: the installed library rebuilds the text from the stored code (in the script
// compiler's form of "RETURN = <expression>;"), the second check passes, and the expression's
// address is registered; code the library cannot read leaves the stored text and no address.
TEST_F(PartConditionWithLibrary, AnExpressionFailingItsFirstCheckIsRebuiltFromItsCode)
{
    ScriptCompilerDouble scripts(m_services.m_process);
    const auto compiledForm = [](const std::string& source)
    {
        std::string code(SCRIPT_CODE_SIGNATURE, 4);
        code += std::string("\0\0\0\0\1\0\0\0", 8) + source; // compile kind 0, one reference
        while (code.size() % 4 != 0) // as the record stores it
            code += '\0';
        return code;
    };
    const struct
    {
        const char* name;
        std::string code;
        const char* text;
        int handles;
    } cases[] = {
        {"the compiler's code", compiledForm("RETURN = @D100 * 2;"), "@D100 * 2", 1},
        {"code of another form", std::string("XXXX\0\0\0\0"), "@D1OO? * 2", 0},
    };
    for (const auto& c : cases)
    {
        // through a numeric input's conversion to the editor, as a loaded screen gives it
        CNumInputFileRecord input;
        input.m_Options.m_LimitBits = 0x80; // the first expression is used
        PartExpression& expression = input.m_Expression1;
        expression.m_Size = {28, 0};
        expression.m_Head.m_Type = 2;
        expression.m_Head.m_SubKindBits = CPartFileRecord::SubKindToBits(1);
        for (char byte : c.code)
            expression.m_Code.Add(static_cast<BYTE>(byte));
        expression.m_Text = "@D1OO? * 2"; // damaged since the save: the script manager refuses it
        NumInputRecord editor;
        input.ToEditorObject(editor);
        EXPECT_EQ(1u, NumericEditorFields::UseExpression(editor, 1)) << c.name;
        EXPECT_STREQ(c.text, NumericEditorFields::ExpressionText(editor, 1)) << c.name;
        EXPECT_EQ(c.handles, NumericEditorFields::ExpressionHandles(editor, 1).GetSize()) << c.name;
        EXPECT_GE(scripts.window.Count(WM_SCRIPT_CHECK_TEXT), 1) << c.name;
    }
}
} // namespace PartConditionWithLibraryTests
