#pragma once

namespace google::protobuf {
class FileDescriptor;
}

namespace dormant {

/// "Config/client.proto": the envelopes, commands and error codes.
struct ClientReflection {
    [[nodiscard]] static const google::protobuf::FileDescriptor& Descriptor();
};

/// "Config/login.proto": the messages that go into the envelopes.
struct LoginReflection {
    [[nodiscard]] static const google::protobuf::FileDescriptor& Descriptor();
};

}  // namespace dormant
