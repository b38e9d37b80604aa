// The installed library of a format whose "Script.dat" keeps its count under "SC" in section "SSG" (the
// later formats' keys; format 4.10 the other way round), over the data-file doubles, with the project
// database naming the script code file's extension; and the check that a save of no scripts writes
// those keys and loads back.
#pragma once
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Scripts/ScriptItemList.h"

class LaterKeysScriptFiles : public DataFiles410Fixture
{
protected:
    explicit LaterKeysScriptFiles(const char* library) : DataFiles410Fixture(library)
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "scp";
                return 1;
            });
    }

    void ExpectTheLaterKeysWrittenAndReadBack(ScriptItemList& list)
    {
        ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
        {
            CIniFile data(File("Script.dat").c_str(), "SSG", 1);
            data.SetWholeFileMode(TRUE);
            ASSERT_TRUE(data.LoadWholeFile(FALSE));
            EXPECT_EQ(data.GetInt("SC", -1, "SSG"), 0);
            EXPECT_EQ(data.GetInt("SSG", -1, "SC"), -1) << "not the 4.10 keys";
        }
        ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 1);
        EXPECT_EQ(list.GetCount(), 0);
    }
};
