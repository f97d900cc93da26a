/*
 * Writes a notification as JSON on one line, its keys in the order given here.
 */
#include "module/native/push_data.h"

#include <nlohmann/json.hpp>

namespace Vorla::Module::Core {

std::string PushData::SaveToJson() const {
    const nlohmann::ordered_json json = {
        {"key", key},           {"title", title},         {"contents", contents},
        {"duration", duration}, {"renewTime", renewTime}, {"isTest", isTest}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Vorla::Module::Core
