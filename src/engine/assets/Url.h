#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The text of web addresses.
namespace Pelmar::Engine::Url {

/// For a value in a query: a space becomes '+', and all but letters, digits and "-_.~" a percent code.
std::string Escape(std::string_view text);

/// Turns percent codes back into bytes. A '+' stays, as it does in a path.
std::string Unescape(std::string_view text);

/// The "file:" address of a file on this device.
std::string OfFile(const std::filesystem::path& file);

/// What precedes the first ':', in lower case; empty when there is none.
std::string Scheme(std::string_view url);

/// Without its query and any password, which may be secret: the form for logs and error texts.
std::string ForLog(std::string_view url);

}  // namespace Pelmar::Engine::Url
