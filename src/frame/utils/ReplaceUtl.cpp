/*
 * Fills numbered placeholders and swaps line breaks, all by way of ReplaceText, which builds a new
 * text in one pass.
 */
#include "frame/utils/ReplaceUtl.h"

namespace frame::ReplaceUtl {

std::string ReplaceAll(std::string_view value, std::span<const Argument> args) {
    std::string text(value);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The doubled braces are literal ones, so index 0 looks for "{0}".
        if (const Argument& argument = args[i]) text = ReplaceText(text, fmt::format("{{{}}}", i), *argument);
    }
    return text;
}

std::string ReplaceText(std::string_view value, std::string_view from, std::string_view to) {
    std::string text;
    for (std::size_t at = value.find(from); at != std::string_view::npos; at = value.find(from)) {
        text.append(value.substr(0, at)).append(to);
        // The search goes on behind the match, so a `to` that contains `from` is not replaced
        // again.
        value.remove_prefix(at + from.size());
    }
    return text.append(value);
}

std::string ReplaceN(std::string_view value, std::string_view replaceToStr) {
    // Repeated because "\r\r\n" needs two passes to become "\n".
    std::string text(value);
    while (text.find("\r\n") != std::string::npos) text = ReplaceText(text, "\r\n", "\n");
    return ReplaceText(text, "\n", replaceToStr);
}

std::string ReplaceR(std::string_view value, std::string_view replaceToStr) {
    return ReplaceText(value, "\r", replaceToStr);
}

}  // namespace frame::ReplaceUtl
