/*
 * Builds the reply for a failed request, with text and code nested together.
 */
#include "protocol/Envelope.h"

namespace Pelmar::Protocol {

Json ErrorReply(std::string_view code, std::string_view text) {
  return Json::Object{{"error", Json::Object{{"error", text}, {"code", code}}}};
}

}  // namespace Pelmar::Protocol
