// The request tables of the builds: which numbers each answers with which handler, and the slot its
// window registers in.
#include <gtest/gtest.h>

#include <map>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/Serializer470Builds.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"

namespace
{
std::map<UINT, SerializerHandler> HandlersOf(const SerializerBuild& build)
{
    std::map<UINT, SerializerHandler> handlers;
    for (int32_t i = 0; i < build.requestCount; ++i)
        EXPECT_TRUE(handlers.emplace(build.requests[i].number, build.requests[i].handler).second)
            << build.name << " lists " << build.requests[i].number << " twice";
    return handlers;
}
} // namespace

TEST(Serializer470Builds, SevaAnswersEveryNumberFrom1025To1112)
{
    for (const SerializerBuild* build : {&Seva470Build(), &SevaCurrentBuild()})
    {
        std::map<UINT, SerializerHandler> handlers = HandlersOf(*build);
        EXPECT_EQ(handlers.size(), 88u) << build->name;
        EXPECT_EQ(handlers.begin()->first, WM_SER_FIRST_REQUEST) << build->name;
        EXPECT_EQ(handlers.rbegin()->first, WM_SER_LAST_REQUEST) << build->name;
        EXPECT_TRUE(handlers[WM_SER_READ_BINARY_SETTINGS] == handlers[WM_SER_READ_BINARY_SETTINGS_2]);
    }
    EXPECT_EQ(Seva470Build().slot, SLOT_SERIALIZER);
    EXPECT_EQ(SevaCurrentBuild().slot, SLOT_CURRENT_SERIALIZER);
}

// The Rask version serializer and the Rask current-format serializer answer the same table, each in its
// own slot.
TEST(Serializer470Builds, RaskDropsTenRequestsAndMovesTwo)
{
    std::map<UINT, SerializerHandler> seva = HandlersOf(Seva470Build());
    EXPECT_EQ(Rask470Build().slot, SLOT_SERIALIZER);
    EXPECT_EQ(RaskCurrentBuild().slot, SLOT_CURRENT_SERIALIZER);
    for (const SerializerBuild* build : {&Rask470Build(), &RaskCurrentBuild()})
    {
        SCOPED_TRACE(build->name);
        std::map<UINT, SerializerHandler> rask = HandlersOf(*build);
        EXPECT_EQ(rask.size(), 78u);
        for (UINT dropped : {1032u, 1102u, 1103u, 1104u, 1105u, 1106u, 1107u, 1108u, 1109u, 1112u})
            EXPECT_EQ(rask.count(dropped), 0u) << dropped;
        // 1101 lists the object and screen export files, as 1105 does in the Seva builds.
        EXPECT_TRUE(rask[1101] == seva[WM_SER_LIST_OBJECT_FILES]);
        EXPECT_TRUE(rask[WM_SER_REFRESH_DEVICE_TAGS] == seva[WM_SER_READ_LOGGING_FILE_VALUES]);
        EXPECT_TRUE(rask[WM_SER_LOAD_SCREEN_LIBRARY] == &CSerializerWnd::OnWriteDefaultScreenLibraryFile);
        // The rebuild (1043) is the Seva build's handler too: it follows the series' rules of the profile.
        for (const auto& [number, handler] : rask)
        {
            if (number != WM_SER_SAVE_SCREEN_LIBRARY && number != WM_SER_REFRESH_DEVICE_TAGS &&
                number != WM_SER_LOAD_SCREEN_LIBRARY)
            {
                EXPECT_TRUE(handler == seva[number]) << number << " answers as in the Seva build";
            }
        }
    }
}
