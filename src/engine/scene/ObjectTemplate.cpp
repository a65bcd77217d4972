/*
 * Parses a template's text once, on construction, for every copy to be built from.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/core/JsonFields.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string address, std::string_view text) : address(std::move(address)) {
    // The parameter has been moved from by now, hence `this->address`.
    AtPlace(this->address, [&] { description = JsonDocument(text); });
}

}  // namespace engine
