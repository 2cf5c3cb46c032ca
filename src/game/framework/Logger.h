/*
 * Combines a switch for each logger with one mute shared by them all. A message goes out either
 * under the logger's stored context or under one given with the call, and the context's text is
 * settled when the context is made.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "game/framework/Game.h"

namespace Pelmar::Utils {

/// Who is logging: a text, a type or an object.
struct LogContext {
  // The constructors are implicit, so that a call can pass a literal, a typeid or `this` directly.
  LogContext(const char* text) : name(text) {}
  LogContext(const std::type_info& type) : name(TypeName(type)) {}
  // For a polymorphic class typeid gives the type of the whole object, so a base that passes
  // `this` logs under the derived class's name.
  template <class T>
  LogContext(const T* object) : LogContext(typeid(*object)) {}

  std::string name;
};

/// Writes tagged lines to the console.
class Logger {
 public:
  static inline bool IsMuted = false;

  Logger(LogContext owner, bool isEnabled) : context(std::move(owner)), enabled(isEnabled) {}

  bool IsSilent() const { return IsMuted || !enabled; }
  void Log(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;
  void LogException(const Error& exception) const;
  template <class... Args>
  void LogFormat(fmt::format_string<Args...> format, Args&&... args) const {
    // Tested before formatting, so that a silent logger doesn't build a text that nobody sees.
    if (!IsSilent()) Log(fmt::format(format, std::forward<Args>(args)...));
  }

  static void Log(const LogContext& context, std::string_view message);
  static void LogWarning(const LogContext& context, std::string_view message);
  static void LogError(const LogContext& context, std::string_view message);
  static void LogException(const LogContext& context, const Error& exception);
  // The constraint keeps texts out: `char` is no class, so a call that begins with a literal can
  // only mean the member above.
  template <class Context, class... Args>
    requires std::is_class_v<Context>
  static void LogFormat(const Context* context, fmt::format_string<Args...> format, Args&&... args) {
    Log(context, fmt::format(format, std::forward<Args>(args)...));
  }
  static std::string FormatTag(const LogContext& context);

 private:
  LogContext context;
  bool enabled;
};

}  // namespace Pelmar::Utils
