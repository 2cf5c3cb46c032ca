/*
 * Passes messages on to the engine's log. The members test the logger's own switch and hand over
 * to the static overloads, which test the global mute, so both must allow a line before it is
 * written.
 */
#include "game/framework/Logger.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Pelmar::Utils {
namespace {

std::string Line(const LogContext& context, std::string_view message) {
  return fmt::format("{}: {}", Logger::FormatTag(context), message);
}

}  // namespace

void Logger::Log(std::string_view message) const {
  if (enabled) Log(context, message);
}

void Logger::LogWarning(std::string_view message) const {
  if (enabled) LogWarning(context, message);
}

void Logger::LogError(std::string_view message) const {
  if (enabled) LogError(context, message);
}

void Logger::LogException(const Error& exception) const {
  if (enabled) LogException(context, exception);
}

void Logger::Log(const LogContext& context, std::string_view message) {
  // Before `::` only namespaces and types are looked up, so this `Log` is the engine's and not the
  // method.
  if (!IsMuted) Log::Info(Line(context, message));
}

void Logger::LogWarning(const LogContext& context, std::string_view message) {
  if (!IsMuted) Log::Warning(Line(context, message));
}

void Logger::LogError(const LogContext& context, std::string_view message) {
  if (!IsMuted) Log::Error(Line(context, message));
}

void Logger::LogException(const LogContext&, const Error& exception) {
  if (!IsMuted) Log::Exception(exception);
}

std::string Logger::FormatTag(const LogContext& context) {
  // The context "Shop" in frame 120 gives "[Shop(120)]".
  return fmt::format("[{}({})]", context.name, Time::Frame());
}

}  // namespace Pelmar::Utils
