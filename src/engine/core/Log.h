#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// The console: standard error, unless a sink is set. Main thread only.
namespace Log {

enum class Severity { Info, Warning, Error };
using Sink = std::function<void(Severity, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Counts as an error.
void Exception(const std::exception_ptr& error);
/// Errors and exceptions since the program started.
int ErrorCount();
/// Returns the sink it replaces; an empty one stands for standard error.
Sink SetSink(Sink sink);

}  // namespace Log

std::string ErrorText(const std::exception_ptr& error);
std::exception_ptr MakeError(const std::string& text);

/// Runs a callback; what it throws is logged and counted, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

}  // namespace Pelmar::Engine
