#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

/// krt-cli's JSON output. The core's text is bytes in the system's 8-bit
/// encoding, and JSON is UTF-8: text that is UTF-8 goes in as it is, any
/// other is read as Windows-1252 (the 8-bit encoding of the PCs that write
/// these cards), and its bytes go beside it so that nothing is lost.
namespace cli {

/// Keys in the order they are put in, as the help texts list them.
using Json = nlohmann::ordered_json;

[[nodiscard]] bool isUtf8(std::string_view bytes);
/// The text as UTF-8: itself when it is UTF-8, else each byte read as Windows-1252.
[[nodiscard]] std::string utf8Text(std::string_view bytes);

/// object[name] = the text as UTF-8; for text that is not UTF-8, also
/// object[name + "_bytes"] = its bytes in hexadecimal ("e9" for 0xE9).
void putText(Json& object, const std::string& name, std::string_view bytes);
/// {name: text, ...} with putText for each.
[[nodiscard]] Json textObject(std::initializer_list<std::pair<const char*, std::string_view>> fields);

/// The document on one line.
void printJson(std::ostream& out, const Json& document);

} // namespace cli
