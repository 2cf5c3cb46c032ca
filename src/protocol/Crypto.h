#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Randomness and digests. Every result is lower-case hexadecimal.
namespace Pelmar::Protocol {

/// From the system's generator, never from the game's seed.
std::string RandomHex(std::size_t bytes);
bool IsHex(std::string_view text, std::size_t bytes);

/// BLAKE2b-256 of `purpose`, a zero byte and `text`, so that a digest made for one purpose is useless for another.
std::string Digest(std::string_view purpose, std::string_view text);
/// HMAC-SHA-256.
std::string Hmac(std::string_view key, std::string_view message);
/// Takes the same time wherever the texts differ.
bool SameDigest(std::string_view a, std::string_view b);

}  // namespace Pelmar::Protocol
