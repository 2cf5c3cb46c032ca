/*
 * Escapes and takes apart addresses as plain text, without checking that they are well formed.
 * OfFile builds on Escape.
 */
#include "engine/assets/Url.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace Pelmar::Engine::Url {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // The range check comes first, so bytes of 0x80 and up are coded in any locale: a two-byte
    // UTF-8 letter becomes two percent codes.
    if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      escaped += c == ' ' ? "+" : fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    unsigned char code = 0;
    // Both characters must be digits: "%41" becomes 'A', while "%4" at the end and "%G1" stay as
    // they are.
    const bool coded = text.size() >= 3 && text[0] == '%' &&
                       std::from_chars(&text[1], text.data() + 3, code, 16).ptr == text.data() + 3;
    plain += coded ? static_cast<char>(code) : text[0];
    text.remove_prefix(coded ? 3 : 1);
  }
  return plain;
}

std::string OfFile(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const auto& part : std::filesystem::absolute(file).relative_path()) {
    address += '/';
    // In a path a '+' means itself, so a space must be "%20". Any '+' seen here was a space, since
    // Escape turns a real one into "%2B".
    for (const char c : Escape(part.string())) address += c == '+' ? "%20" : std::string(1, c);
  }
  return address;
}

std::string Scheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  std::string scheme(url.substr(0, colon == url.npos ? 0 : colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

std::string ForLog(std::string_view url) {
  std::string shown(url.substr(0, url.find('?')));
  if (const std::size_t slashes = shown.find("://"); slashes != shown.npos) {
    const std::size_t host = slashes + 3;
    // Searches back from the first slash after the host, so an '@' in the path is left alone.
    const std::size_t at = shown.rfind('@', shown.find('/', host));
    if (at != shown.npos && at >= host) shown.erase(host, at + 1 - host);
  }
  return shown;
}

}  // namespace Pelmar::Engine::Url
