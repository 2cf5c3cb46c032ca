/*
 * Sends messages to one shared sink or, without one, to standard error, and counts errors on the
 * way. Exception goes through Error, so it is counted once.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace Pelmar::Engine {
namespace {

Log::Sink currentSink;
int errorCount = 0;

void Write(Log::Severity severity, std::string_view prefix, std::string_view text) {
  // A sink gets the bare text, as the severity already says what the prefix would.
  if (currentSink) return currentSink(severity, text);
  std::fputs(fmt::format("{}{}\n", prefix, text).c_str(), stderr);
}

}  // namespace

void Log::Info(std::string_view text) { Write(Severity::Info, "", text); }

void Log::Warning(std::string_view text) { Write(Severity::Warning, "warning: ", text); }

void Log::Error(std::string_view text) {
  // Counted before writing, so that a sink that throws can't lose the error.
  ++errorCount;
  Write(Severity::Error, "error: ", text);
}

void Log::Exception(const std::exception_ptr& error) { Error("exception: " + ErrorText(error)); }

int Log::ErrorCount() { return errorCount; }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(currentSink, std::move(sink)); }

std::string ErrorText(const std::exception_ptr& error) {
  // Rethrowing a null pointer is undefined.
  if (!error) return "no error";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "unknown error";
  }
}

std::exception_ptr MakeError(const std::string& text) { return std::make_exception_ptr(std::runtime_error(text)); }

}  // namespace Pelmar::Engine
