/*
 * Hashes bytes with libsodium into 16 bytes, and turns such a hash into hexadecimal text and back.
 */
#include "engine/assets/Hash128.h"

#include <fmt/format.h>
#include <sodium.h>

#include <stdexcept>

namespace Pelmar::Engine {

Hash128 Hash128::Of(std::string_view content) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  Hash128 hash;
  crypto_generichash(hash.bytes.data(), hash.bytes.size(), reinterpret_cast<const unsigned char*>(content.data()),
                     content.size(), nullptr, 0);
  return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  Hash128 hash;
  if (text.size() != 2 * hash.bytes.size()) return std::nullopt;
  // With no end pointer given, libsodium reports an error when it stops before the end, so 32
  // characters with one that is no hexadecimal digit are refused too.
  if (sodium_hex2bin(hash.bytes.data(), hash.bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr) != 0) {
    return std::nullopt;
  }
  return hash;
}

std::string Hash128::ToString() const { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace Pelmar::Engine
