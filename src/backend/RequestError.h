#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/Envelope.h"

namespace Pelmar::Backend {

/// Ends a request with an error reply and undoes all that it did. Its text never quotes the request.
struct RequestError : std::runtime_error {
  RequestError(std::string_view errorCode, const std::string& text, std::string_view errorSubject = {})
      : std::runtime_error(text), code(errorCode), subject(errorSubject) {}

  std::string_view code;
  std::string_view subject;  ///< a further key of the error, naming what fell short
};

/// For a request that could never be right.
inline RequestError BadRequest(const std::string& text) { return {Protocol::ErrorCode::kBadRequest, text}; }

/// For a request that the account's state forbids; the player may be shown the text.
inline RequestError Refusal(const std::string& text, std::string_view subject = {}) {
  return {Protocol::ErrorCode::kRefused, text, subject};
}

}  // namespace Pelmar::Backend
