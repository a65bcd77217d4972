/*
 * Builds shader programs, textures and offscreen targets, and describes vertex attributes to GL. A
 * program compiles its two stages and links them in its constructor, which throws with the
 * driver's log if a step fails. A target joins a colour texture and a depth buffer under one
 * framebuffer. The functions work through GL's global bindings: making a texture or a target
 * leaves it bound, so a caller that was drawing elsewhere must bind its own target again.
 */
#include "engine/render/gl/Objects.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/render/Bitmap.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, const char* defines, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources{"#version 300 es\nprecision highp float;\n", defines, source};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    // The status can still be read after the delete, since an attached shader is merely marked for
    // deletion.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error("The graphics driver rejects a shader: {}", log.data());
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource, const char* defines) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(id_, log.size(), nullptr, log.data());
    throw Error("The graphics driver cannot link a shader: {}", log.data());
}

Program::~Program() {
    glDeleteProgram(id_);
}

// A name that the linked program lacks has location -1, which GL ignores without an error. The
// matrix goes up untransposed, as glm and GL both store columns first.
void Program::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, const Vector3& value) const {
    glUniform3f(glGetUniformLocation(id_, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(id_, uniform), value);
}

Target::Target(int width, int height)
    : width_(width),
      height_(height),
      color_(MakeTexture(width, height, GL_RGBA8, GL_UNSIGNED_BYTE, GL_NEAREST, nullptr)) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a picture of {} x {} pixels", width, height);
    }
}

// The move assignment swaps GL names with the temporary, whose destructor then frees the old ones.
// The new framebuffer stays bound.
bool Target::Resize(int width, int height) {
    if (width == width_ && height == height_) return false;
    *this = Target(width, height);
    return true;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, width_, height_);
}

void Target::Clear(const Vector3& color) const {
    Bind();
    // `glClear` obeys the depth mask, and `QuadPass::Begin` leaves that off. Without this line the
    // old depth would survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.x, color.y, color.z, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const {
    // GL refuses a linear blit that includes depth, so colour and depth copied together use the
    // nearest pixel. Colour alone, from 1600 x 900 to 800 x 450, averages each block of 2 x 2.
    const bool isFiltered = buffers == GL_COLOR_BUFFER_BIT && width_ != other.width_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.Id());
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, other.width_, other.height_, buffers,
                      isFiltered ? GL_LINEAR : GL_NEAREST);
}

// The pixel layout is fixed to `GL_RGBA`, so `format` must be an internal format that GL accepts
// with it and with `type`.
TextureName MakeTexture(int width, int height, GLenum format, GLenum type, GLint filter, const void* pixels) {
    TextureName texture;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, GL_RGBA, type, pixels);
    // The default minifying filter expects mipmaps. As none are made here, the filter must be one
    // that reads the base level, or the texture stays incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

TextureName MakeTexture(const Bitmap& bitmap) {
    return MakeTexture(bitmap.Width, bitmap.Height, GL_RGBA8, GL_UNSIGNED_BYTE, GL_LINEAR, bitmap.Pixels.data());
}

void SetAttribute(GLuint index, GLint components, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes a buffer offset as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    // Bytes are normalised, so 255 arrives in the shader as 1.0; floats pass unchanged. The call
    // records the array buffer bound now in the bound vertex array.
    glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride), start);
    glVertexAttribDivisor(index, divisor);
}

}  // namespace engine::gl
