#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
struct Bitmap;
}

/// Owners of GL objects, and the passes that draw with them. Only the renderer includes this folder.
namespace engine::gl {

/// Owns one GL name, made by `Generate` and freed by `Delete`.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &id_); }
    ~Name() { Delete(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    [[nodiscard]] GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
public:
    /// The sources lack the version and precision lines; `defines` goes before both. Throws `Error` with the log.
    Program(const char* vertexSource, const char* fragmentSource, const char* defines = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    /// The program must be in use.
    void Set(const char* uniform, const Matrix4& value) const;
    void Set(const char* uniform, const Vector3& value) const;
    void Set(const char* uniform, int value) const;

private:
    GLuint id_;
};

/// A picture to draw into, with depth.
class Target {
public:
    Target(int width, int height);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] GLuint Id() const { return framebuffer_.Id(); }
    [[nodiscard]] GLuint ColorTexture() const { return color_.Id(); }

    /// Loses the picture when the size is another. Tells whether it was.
    bool Resize(int width, int height);
    /// Makes all of it the place to draw.
    void Bind() const;
    void Clear(const Vector3& color) const;
    /// Scales to the other's size. `buffers` holds GL's colour and depth bits; colour alone is filtered.
    void CopyTo(const Target& other, GLbitfield buffers) const;

private:
    int width_;
    int height_;
    TextureName color_;
    Renderbuffer depth_;
    Framebuffer framebuffer_;
};

/// A texture clamped at its edges, left bound. `pixels` may be null.
[[nodiscard]] TextureName MakeTexture(int width, int height, GLenum format, GLenum type, GLint filter,
                                      const void* pixels);
[[nodiscard]] TextureName MakeTexture(const Bitmap& bitmap);

template <class T>
void Upload(GLenum binding, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(binding, buffer.Id());
    glBufferData(binding, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Reads an attribute from the bound array buffer: floats, or bytes as fractions of 255.
void SetAttribute(GLuint index, GLint components, GLenum type, std::size_t stride, std::size_t offset,
                  GLuint divisor = 0);

}  // namespace engine::gl
