#pragma once

#include "engine/core/Error.h"

namespace dormant {

/// A text does not spell what it should: a number, Base64, an asset list.
class FormatError : public engine::Error {
public:
    using Error::Error;
};

/// A key cannot be used, or a cipher text does not belong to it.
class CryptographicError : public engine::Error {
public:
    using Error::Error;
};

}  // namespace dormant
