#pragma once

#include <string>
#include <string_view>

namespace data {

/// A save document: one JSON object under one key of the key-value store.
class IFile {
public:
    virtual ~IFile() = default;

    /// Puts the document into the store, without flushing it.
    virtual void SaveFile() = 0;
    /// Reads the stored text into a new document, which takes this one's place in the registry. This one stays when
    /// nothing is stored. Throws `engine::Error` for a text that cannot be read.
    virtual void LoadFile() = 0;
    /// Starts the document afresh for a new game.
    virtual void ResetFile() = 0;

    [[nodiscard]] virtual std::string_view Key() const = 0;
    /// The two halves of `SaveFile`, so that a save can have all its texts before it touches the store.
    [[nodiscard]] virtual std::string Serialize() const = 0;
    virtual void Store(const std::string& text) const = 0;
};

}  // namespace data
