/*
 * Wraps libsodium's random bytes, hashes and comparison. The functions that produce text go
 * through StartSodium first and ToHex last.
 */
#include "protocol/Crypto.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Pelmar::Protocol {
namespace {

void StartSodium() {
  // sodium_init gives 1 when the library already runs, which counts as started. The result is
  // kept, so after a failure every later call throws too.
  static const bool kStarted = sodium_init() >= 0;
  if (!kStarted) throw std::runtime_error("libsodium could not start");
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToHex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // Each byte takes two digits. The extra one in the size is for the terminating zero, which lands
  // on the string's own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return ToHex(random);
}

bool IsHex(std::string_view text, std::size_t bytes) {
  // For 16 bytes the text needs exactly 32 digits, and capitals are refused.
  return text.size() == bytes * 2 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string Digest(std::string_view purpose, std::string_view text) {
  StartSodium();
  // Without the zero byte, "ab" with "c" and "a" with "bc" would give the same digest.
  const std::string message = std::string(purpose).append(1, '\0').append(text);
  std::array<unsigned char, crypto_generichash_BYTES> digest;
  crypto_generichash(digest.data(), digest.size(), Bytes(message), message.size(), nullptr, 0);
  return ToHex(digest);
}

std::string Hmac(std::string_view key, std::string_view message) {
  StartSodium();
  crypto_auth_hmacsha256_state state;
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac;
  crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
  crypto_auth_hmacsha256_update(&state, Bytes(message), message.size());
  crypto_auth_hmacsha256_final(&state, mac.data());
  return ToHex(mac);
}

bool SameDigest(std::string_view a, std::string_view b) {
  // sodium_memcmp takes a single length for both texts, so the sizes have to be compared before
  // it.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Pelmar::Protocol
