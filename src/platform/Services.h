#pragma once

namespace platform {
class Services {};
}  // namespace platform
