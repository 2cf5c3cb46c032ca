/*
 * Computes a 16-byte BLAKE2b hash with libsodium, without a key, and prints it in lower-case hex.
 */
#include "bake/core/Hash.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace Pelmar::Bake {

std::string Hash(std::string_view bytes) {
  // A static is initialised once even when several threads arrive together.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("cannot start libsodium");
  std::array<unsigned char, 16> hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace Pelmar::Bake
