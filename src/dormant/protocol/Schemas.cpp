/*
 * Reaches each schema file's descriptor through one message declared in it; the generated code
 * owns the descriptors.
 */
#include "dormant/protocol/Schemas.h"

#include "Config/client.pb.h"
#include "Config/login.pb.h"

namespace dormant {

const google::protobuf::FileDescriptor& ClientReflection::Descriptor() {
    return *Game::Request::descriptor()->file();
}

const google::protobuf::FileDescriptor& LoginReflection::Descriptor() {
    return *Game::LoginRequest::descriptor()->file();
}

}  // namespace dormant
