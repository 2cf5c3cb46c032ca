#pragma once

namespace Pelmar::Services {

/// Lossy delays, drops and repeats requests and replies.
enum class NetworkMode { Up, Down, Lossy };

}  // namespace Pelmar::Services
