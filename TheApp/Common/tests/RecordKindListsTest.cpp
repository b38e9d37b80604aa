// Owned lists of the kind families (ports, links, typed values): copies make independent records
// of the source's kinds at the source's indexes, and emptying a list skips pointers that are not
// valid addresses.
#include <gtest/gtest.h>
#include <memory>

#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/CommunicationPortList.h"
#include "Records/Communication/LinkSetting.h"
#include "Records/Communication/OwnedRecordArray.h"
#include "Records/Communication/SubCommand.h"
#include "Records/Project/RecordPointerList.h"
#include "Records/Project/TypedSetting.h"
#include "Records/Communication/UserCommSetting.h"

namespace
{
template <class Kind, class Base> const Kind* As(const void* entry)
{
    return dynamic_cast<const Kind*>(static_cast<const Base*>(entry));
}

// One port of each kind, each with a value of its own that a copy must carry.
void AddEverySubCommandKind(UserCommSetting& comm)
{
    auto* text = new TextSubCommand();
    text->m_Text = "link";
    auto* hex = new HexSubCommand();
    hex->m_DescriptionText = "hex";
    auto* device = new DeviceDataSubCommand();
    device->m_LengthAddress = 25;
    auto* charKeys = new CharKeyTableSubCommand();
    charKeys->m_KeyTable[0].m_KeyText = "charKeys";
    auto* hexKeys = new HexKeyTableSubCommand();
    hexKeys->m_KeyTable.SetSize(3);
    hexKeys->m_KeyTable[2].m_KeyValue = 42;
    auto* checkCode = new CheckCodeSubCommand();
    checkCode->m_CheckSize = 6;
    auto* byteCount = new ByteCountSubCommand();
    byteCount->m_ByteCount = 66;
    for (SubCommand* port :
         {(SubCommand*)text, (SubCommand*)hex, (SubCommand*)device, (SubCommand*)charKeys,
          (SubCommand*)hexKeys, (SubCommand*)checkCode, (SubCommand*)byteCount})
        comm.m_SubCommands.Add(TakeOwnership(port));
}

void ExpectEverySubCommandKind(const UserCommSetting& comm)
{
    const CPtrArray& entries = comm.m_SubCommands.Pointers();
    ASSERT_EQ(entries.GetSize(), 7);
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(static_cast<const SubCommand*>(entries[kind])->m_Kind, kind);
    ASSERT_NE((As<TextSubCommand, SubCommand>(entries[0])), nullptr);
    EXPECT_EQ((As<TextSubCommand, SubCommand>(entries[0])->m_Text), "link");
    ASSERT_NE((As<HexSubCommand, SubCommand>(entries[1])), nullptr);
    EXPECT_EQ((As<HexSubCommand, SubCommand>(entries[1])->m_DescriptionText), "hex");
    ASSERT_NE((As<DeviceDataSubCommand, SubCommand>(entries[2])), nullptr);
    EXPECT_EQ((As<DeviceDataSubCommand, SubCommand>(entries[2])->m_LengthAddress), 25u);
    ASSERT_NE((As<CharKeyTableSubCommand, SubCommand>(entries[3])), nullptr);
    EXPECT_EQ((As<CharKeyTableSubCommand, SubCommand>(entries[3])->m_KeyTable[0].m_KeyText), "charKeys");
    auto* hexKeys = As<HexKeyTableSubCommand, SubCommand>(entries[4]);
    ASSERT_NE(hexKeys, nullptr);
    ASSERT_EQ(hexKeys->m_KeyTable.GetSize(), 3);
    EXPECT_EQ(hexKeys->m_KeyTable[2].m_KeyValue, 42);
    ASSERT_NE((As<CheckCodeSubCommand, SubCommand>(entries[5])), nullptr);
    EXPECT_EQ((As<CheckCodeSubCommand, SubCommand>(entries[5])->m_CheckSize), 6);
    ASSERT_NE((As<ByteCountSubCommand, SubCommand>(entries[6])), nullptr);
    EXPECT_EQ((As<ByteCountSubCommand, SubCommand>(entries[6])->m_ByteCount), 66u);
}
} // namespace

TEST(RecordKindLists, UserCommCopyMakesIndependentPortsOfEachKind)
{
    auto source = std::make_unique<UserCommSetting>();
    AddEverySubCommandKind(*source);
    source->m_Trigger.m_SecondNote = "condition";

    auto copy = std::make_unique<UserCommSetting>(*source);
    ExpectEverySubCommandKind(*copy);
    EXPECT_EQ(copy->m_Trigger.m_SecondNote, "condition");
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(copy->m_SubCommands[i], source->m_SubCommands[i]) << i;

    UserCommSetting assigned;
    assigned.m_SubCommands.Add(std::make_unique<ByteCountSubCommand>());
    assigned = *copy;
    copy.reset();
    ExpectEverySubCommandKind(assigned);
    ExpectEverySubCommandKind(*source);
}

TEST(RecordKindLists, InterfaceCopiesItsUserCommsAndTheirPorts)
{
    ProjectArraySetting source;
    auto* commInterface = new CommInterfaceSetting();
    commInterface->m_VersionText = "interface";
    auto* comm = new UserCommSetting();
    AddEverySubCommandKind(*comm);
    commInterface->m_UserComms.Add(TakeOwnership(comm));
    source.m_Interfaces.Add(TakeOwnership(commInterface));

    ProjectArraySetting copy(source);
    ASSERT_EQ(copy.m_Interfaces.GetSize(), 1);
    auto* copied = static_cast<CommInterfaceSetting*>(copy.m_Interfaces[0]);
    EXPECT_NE(copied, commInterface);
    EXPECT_EQ(copied->m_VersionText, "interface");
    ASSERT_EQ(copied->m_UserComms.GetSize(), 1);
    ExpectEverySubCommandKind(*static_cast<UserCommSetting*>(copied->m_UserComms[0]));
}

TEST(RecordKindLists, LinkCopyKeepsEachKindAtItsIndex)
{
    OwnedRecordArray source;
    source.m_PortListVariant = 9;
    for (int kind = 0; kind < 10; ++kind)
        source.m_Links.Add(TakeOwnership(LinkSetting::Create(kind)));
    source.m_Links.InsertAt(4, nullptr);
    static_cast<LinkSetting2*>(source.m_Links[2])->m_OfferedChoices.Add(77);
    static_cast<LinkSetting*>(source.m_Links[3])->m_AllowedFunctions.Add(33);

    OwnedRecordArray copy(source);
    EXPECT_EQ(copy.m_PortListVariant, 9);
    ASSERT_EQ(copy.m_Links.GetSize(), 11);
    EXPECT_EQ(copy.m_Links[4], nullptr);
    for (int i = 0; i < 11; ++i)
    {
        if (i == 4)
            continue;
        int kind = i < 4 ? i : i - 1;
        auto* link = static_cast<LinkSetting*>(copy.m_Links[i]);
        ASSERT_NE(link, nullptr) << i;
        EXPECT_NE(link, source.m_Links[i]) << i;
        EXPECT_EQ(link->m_Kind, kind) << i;
    }
    auto* serial = As<LinkSetting2, LinkSetting>(copy.m_Links[2]);
    ASSERT_NE(serial, nullptr);
    ASSERT_EQ(serial->m_OfferedChoices.GetSize(), 1);
    EXPECT_EQ(serial->m_OfferedChoices[0], 77u);
    EXPECT_EQ(serial->m_Params.m_BaudRate, 9600u);
    ASSERT_EQ(static_cast<LinkSetting*>(copy.m_Links[3])->m_AllowedFunctions.GetSize(), 1);
}

TEST(RecordKindLists, TypedValueCopyKeepsKindsValuesAndNullEntries)
{
    RecordPointerList source;
    source.m_HostPortExtensionEnabled = 3;
    for (int kind = 0; kind < 7; ++kind)
        source.m_Settings.Add(TakeOwnership(TypedSetting::Create(kind)));
    source.m_Settings.Add(nullptr);
    auto* ranged = static_cast<TypedSetting4*>(source.m_Settings[4]);
    ranged->m_Name = "range";
    ranged->m_Minimum = -5;
    ranged->m_Maximum = 5;
    static_cast<TypedSetting6*>(source.m_Settings[6])->m_Value = "text";

    RecordPointerList copy;
    copy.m_Settings.Add(TakeOwnership(TypedSetting::Create(0)));
    copy.CopyFrom(source);
    EXPECT_EQ(copy.m_HostPortExtensionEnabled, 3u);
    ASSERT_EQ(copy.m_Settings.GetSize(), 8);
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(static_cast<TypedSetting*>(copy.m_Settings[kind])->m_Kind, kind);
    EXPECT_EQ(copy.m_Settings[7], nullptr);
    auto* copiedRange = As<TypedSetting4, TypedSetting>(copy.m_Settings[4]);
    ASSERT_NE(copiedRange, nullptr);
    EXPECT_EQ(copiedRange->m_Name, "range");
    EXPECT_EQ(copiedRange->m_Minimum, -5);
    EXPECT_EQ(copiedRange->m_Maximum, 5);
    EXPECT_EQ((As<TypedSetting6, TypedSetting>(copy.m_Settings[6])->m_Value), "text");

    copy.CopyFrom(copy);
    EXPECT_EQ(copy.m_Settings.GetSize(), 8) << "a copy onto itself empties nothing";
}

TEST(RecordKindLists, CreationByKindCode)
{
    for (int kind = -1; kind <= 10; ++kind)
    {
        std::unique_ptr<SubCommand> port(SubCommand::Create(kind));
        std::unique_ptr<LinkSetting> link(LinkSetting::Create(kind));
        std::unique_ptr<TypedSetting> typed(TypedSetting::Create(kind));
        EXPECT_EQ(port != nullptr, kind >= 0 && kind <= 6) << kind;
        EXPECT_EQ(link != nullptr, kind >= 0 && kind <= 9) << kind;
        EXPECT_EQ(typed != nullptr, kind >= 0 && kind <= 6) << kind;
        if (port)
        {
            EXPECT_EQ(port->m_Kind, kind);
        }
        if (link)
        {
            EXPECT_EQ(link->m_Kind, kind);
        }
        if (typed)
        {
            EXPECT_EQ(typed->m_Kind, kind);
        }
    }
}

// A kind code that names another class than the record's must not make the copy read the record as
// that class: the copy holds no record there.
TEST(RecordKindLists, AKindCodeThatMisnamesTheClassCopiesAsNoRecord)
{
    UserCommSetting source;
    auto* extra = new ByteCountSubCommand();
    extra->m_Kind = 4;
    source.m_SubCommands.Add(TakeOwnership(extra));
    source.m_SubCommands.Add(std::make_unique<CharKeyTableSubCommand>());

    UserCommSetting copy(source);
    ASSERT_EQ(copy.m_SubCommands.GetSize(), 2);
    EXPECT_EQ(copy.m_SubCommands[0], nullptr);
    EXPECT_NE((As<CharKeyTableSubCommand, SubCommand>(copy.m_SubCommands[1])), nullptr);
}
