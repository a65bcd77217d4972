/*
 * Holds the generated message classes to the protobuf wire format by comparing them with the
 * protoc command and with fixed bytes. Text-format messages go both through protoc in a shell pipe
 * and through the generated classes, and both results must match. A last test checks that command
 * ids and message names map to each other in both directions.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "Config/client.pb.h"
#include "Config/login.pb.h"
#include "DormantTest.h"
#include "dormant/protocol/ProtobufManager.h"
#include "dormant/protocol/Schemas.h"

namespace dormant {
namespace {

using namespace std::string_literals;

class ProtocolTest : public test::DormantTest {
protected:
    // Has protoc read the text form from its input and write the binary form, using the schema
    // files and not the compiled classes.
    std::string Encode(std::string_view message, std::string_view text) const {
        return Pipe(text, fmt::format("'{}' --proto_path='{}' --encode=Game.{} Config/client.proto Config/login.proto",
                                      PROTOC, SCHEMAS, message));
    }

    /// What our classes write for the same text.
    static std::string Write(std::string_view message, const std::string& text) {
        // Looks the class up by name among those linked into the program, so the message must be
        // one of package Game in the generated code.
        const auto* type =
            google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fmt::format("Game.{}", message));
        std::unique_ptr<google::protobuf::Message> parsed(
            google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, parsed.get())) << text;
        return parsed->SerializeAsString();
    }
};

TEST_F(ProtocolTest, WritesWhatProtocEncodesAndReadsItBack) {
    Game::LoginResponse login;
    // Needs more than 32 bits, so a narrower field would lose the value.
    login.mutable_userinfo()->set_roleid(1ULL << 40);
    login.mutable_userinfo()->set_name("刘备");
    login.mutable_userinfo()->set_coin(-5);
    EXPECT_EQ(login.SerializeAsString(),
              Encode("LoginResponse", "userInfo {roleId: 1099511627776 name: '刘备' coin: -5}"));

    Game::Response response;
    // The data is itself an encoded message: octal 010 is the tag of field 1 as a varint and 007
    // its value, which the push below reads as coin 7.
    ASSERT_TRUE(
        response.ParseFromString(Encode("Response", R"(cmd: SCENE_JOIN_HOME errCode: ERROR data: '\010\007')")));
    EXPECT_EQ(response.cmd(), 20000);
    EXPECT_EQ(response.errcode(), 1);
    Game::CharacterPropertyPush push;
    ASSERT_TRUE(push.ParseFromString(response.data()));
    EXPECT_EQ(push.coin(), 7);
}

// These bytes are what a peer relies on: they hold whatever happens to the schema files.
TEST_F(ProtocolTest, TheWireFormatIsPinned) {
    // A literal here ends at its first zero byte, and a hex escape swallows hex digits that follow
    // it, hence values such as x and y. The rows also show that default values are left out, that
    // fields go by number whatever the order of the text, and that -1 takes ten varint bytes. In
    // the second row B0 EA 01 reads as 48 + 106 * 128 + 1 * 16384 = 30000.
    const std::vector<std::array<std::string, 3>> cases{
        {"Request", "cmd: CMD_SendRequest data: 'x'", "\x08\x03\x12\x01x"},
        {"Response", "cmd: SCENE_LEAVE_HOME errCode: ERROR data: 'x'", "\x08\xB0\xEA\x01\x10\x01\x1A\x01x"},
        {"LoginRequest", "account: ''", ""},
        {"LoginRequest", "token: 'y' account: 'x'", "\x0A\x01x\x12\x01y"},
        {"LoginResponse", "userInfo {roleId: 1 name: 'x' coin: 2}", "\x0A\x07\x08\x01\x12\x01x\x18\x02"},
        {"UserInfo", "coin: 0 roleId: 1", "\x08\x01"},
        {"CharacterPropertyPush", "coin: -1", "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"},
        {"SendRequest", "content: 'x'", "\x0A\x01x"},
        {"ChatRequest", "content: 'x'", "\x0A\x01x"},
    };
    for (const auto& [message, text, bytes] : cases) {
        EXPECT_EQ(Encode(message, text), bytes) << message;
        EXPECT_EQ(Write(message, text), bytes) << message;
    }

    // Out of order, and with a field that the schema lacks, which is kept and goes last.
    Game::UserInfo user;
    // Tag 0x48 is 9 * 8 + 0, so field 9 as a varint; 0x18 and 0x08 are fields 3 and 1. The s
    // suffix makes these std::string values.
    ASSERT_TRUE(user.ParseFromString("\x48\x07\x18\x05\x08\x01"s));
    EXPECT_EQ(user.SerializeAsString(), "\x08\x01\x18\x05\x48\x07"s);

    EXPECT_EQ(ClientReflection::Descriptor().name(), "Config/client.proto");
    for (const auto* file : {&ClientReflection::Descriptor(), &LoginReflection::Descriptor()}) {
        EXPECT_EQ(file->options().optimize_for(), google::protobuf::FileOptions::SPEED);
        EXPECT_EQ(file->options().go_package(), "client/msg");
    }
    // The index counts from 0 in the order of the schema file, so a message inserted above
    // UserInfo breaks this line.
    EXPECT_EQ(LoginReflection::Descriptor().message_type(2)->full_name(), "Game.UserInfo");
}

TEST_F(ProtocolTest, CommandsMapToTheirMessagesAndBack) {
    // Replaces the fixture's own shipped folder with the default one before the manager is asked
    // for.
    engine::Instance<engine::Application>().packageFolder = engine::Application::DefaultPackageFolder();
    const ProtobufManager& commands = ProtobufManager::Inst();
    for (int id = ProtobufCMD::LoginRequest; id <= ProtobufCMD::CharacterPropertyPush; ++id) {
        // Each id in the range must have a name: for a gap the name would be empty and substr
        // would throw.
        const std::string name = Game::Command_Name(id).substr("CMD_"s.size());
        EXPECT_EQ(commands.GetCmdNameById(id), LoginReflection::Descriptor().FindMessageTypeByName(name)->full_name());
        EXPECT_EQ(commands.GetCmdIdByName(name), id);
        EXPECT_EQ(commands.GetCmdIdByName("Game." + name), id);
    }
    // Only the prefix "Game." may stand before a name. An unknown name gives 0, while an unknown
    // id gives no value at all.
    EXPECT_EQ(commands.GetCmdIdByName("Other.Game.LoginRequest"), 0);
    EXPECT_EQ(Logged("未找到对应的CMDID .Game.LoginRequest"), 1);
    EXPECT_EQ(commands.GetCmdNameById(9), std::nullopt);
    EXPECT_EQ(Logged("未找到对应的CMDName 9"), 1);
}

}  // namespace
}  // namespace dormant
