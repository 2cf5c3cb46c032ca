#pragma once

#include <string_view>

#include "backend/Fields.h"
#include "protocol/Envelope.h"

namespace Pelmar::Backend {

struct Call;

struct Route {
  enum class Kind {
    Reads,   ///< changes nothing, so a repeat is simply answered again
    Writes,  ///< its reply is kept for repeats
    Signed,  ///< writes, and needs the integrity attribute
  };

  std::string_view name;
  Kind kind;
  Json (*handle)(Call&);
};

/// The route of a request's type, or of its event. Throws a BadRequest when there is none, or a signature is wrong.
const Route& FindRoute(const Protocol::Envelope& request);

}  // namespace Pelmar::Backend
