/*
 * Renders a picture's SVG with librsvg onto a cairo image and encodes that as PNG in memory. The C
 * objects are held by Owned, so they are released on errors too.
 */
#include "bake/pictures/Picture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "engine/core/Error.h"

namespace bake {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Takes over the error. The exception is built from the message before unwinding frees it.
[[noreturn]] void Fail(const Picture& picture, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw engine::Error("picture {}: {}", picture.Name, error->message);
}

cairo_status_t Append(void* bytes, const unsigned char* data, unsigned int size) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string DrawPng(const Picture& picture) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.Svg.data()), picture.Svg.size(), &error));
    if (!svg) Fail(picture, error);

    // Rounded once and used for both the image and the drawing area, so the two match: 25 design
    // pixels at a density of 1.5 give 38 texels, where a bare cast would cut 37.5 to 37.
    const RsvgRectangle area{0, 0, std::round(picture.Width * picture.Density),
                             std::round(picture.Height * picture.Density)};
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &area, &error)) Fail(picture, error);

    std::string png;
    // Cairo records failures in its objects instead of returning null, so a surface that could not
    // be created is reported here at the latest.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), Append, &png);
    if (status != CAIRO_STATUS_SUCCESS)
        throw engine::Error("picture {}: {}", picture.Name, cairo_status_to_string(status));
    return png;
}

}  // namespace bake
