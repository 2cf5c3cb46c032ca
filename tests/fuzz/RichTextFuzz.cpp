// Labels show players' names and the backend's texts: any bytes must parse, and escaped
// text must show as it stands.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace Pelmar::Engine;
  const std::string_view markup(reinterpret_cast<const char*>(bytes), size);
  for (const RichText::Run& run : RichText::Parse(markup)) {
    if (!run.sprite.empty() && !run.text.empty()) std::abort();  // a run is characters or one sprite
  }

  // What is not UTF-8 comes back as U+FFFD, so the text is compared once it has been through that.
  const std::string text = Utf8::Encode(Utf8::Decode(markup));
  if (RichText::ToPlain(RichText::Escape(text)) != text) std::abort();
  return 0;
}
