/*
 * Edits a line of text held as code points, with a caret that stays between zero and the text's
 * length. While focused, Update feeds the frame's typing to Press and Insert in order, then sends
 * the notices. Arrange copies the result to the label, so the label is output and not the source
 * of the text.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/Utf8.h"

namespace Pelmar::Engine {

std::string TextField::Text() const { return Utf8::Encode(characters); }

void TextField::SetText(std::string_view text) {
  // Emptied first, so that Insert counts the limit from zero and leaves the caret behind the new
  // text.
  const std::u32string before = std::exchange(characters, {});
  caret = 0;
  Insert(text);
  if (characters != before) changed.OnNext(Text());
}

void TextField::Focus() {
  focused = true;
  caret = characters.size();
  blinkTime = 0;
}

void TextField::OnClick(const Touch&) {
  if (IsResponsive()) Focus();
}

void TextField::Insert(std::string_view text) {
  for (const char32_t character : Utf8::Decode(text)) {
    // Control characters such as tabs and line breaks are dropped, and so is what exceeds the
    // limit, which counts code points rather than bytes.
    if (character >= ' ' && characters.size() < characterLimit) characters.insert(caret++, 1, character);
  }
}

void TextField::Press(Key key) {
  if (key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
  // With the caret at the end this erases nothing, which basic_string allows.
  if (key == Key::Delete) characters.erase(caret, 1);
  if (key == Key::Left && caret > 0) --caret;
  if (key == Key::Right && caret < characters.size()) ++caret;
  if (key == Key::Home) caret = 0;
  if (key == Key::End) caret = characters.size();
  if (key == Key::Enter || key == Key::Escape) focused = false;
}

void TextField::Update() {
  if (focused && !UiSystem::Get().IsLocked()) {
    const Input& input = World::Get<Input>();
    const std::u32string before = characters;
    // Typing restarts the blink, so the caret stays visible meanwhile.
    blinkTime = input.Typing().empty() ? blinkTime + Time::Delta(Clock::Real) : 0;
    for (const auto& typed : input.Typing()) {
      // Enter or Escape ends the editing, and what was typed after it in the same frame is
      // dropped.
      if (!focused) break;
      std::holds_alternative<Key>(typed) ? Press(std::get<Key>(typed)) : Insert(std::get<std::string>(typed));
    }
    for (const Touch& touch : input.Touches()) {
      if (touch.phase == TouchPhase::Began && !Rectangle().Contains(touch.position)) focused = false;
    }
    // One notice covers the whole frame; a letter typed and erased within it causes none.
    if (characters != before) changed.OnNext(Text());
    if (!focused) ended.OnNext(Text());
  }
  if (placeholder) placeholder->SetActive(characters.empty() && !focused);
}

void TextField::Arrange(int axis) {
  if (axis != 0 || !label) return;
  label->literal = true;
  label->text = Text();
  // Shown for the first 0.6 of each second: at 2.3 it is visible, at 2.7 hidden.
  const bool caretShows = focused && std::fmod(blinkTime, 1.0f) < 0.6f;
  label->caret = caretShows ? std::optional(caret) : std::nullopt;
}

void TextField::OnDisable() {
  Control::OnDisable();
  focused = false;
}

}  // namespace Pelmar::Engine
