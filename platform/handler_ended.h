#pragma once
// The one exception the game uses: the bar's fill, with fewer than eight items held, ends the
// whole handler that called it. The engine catches it at every dispatch entry point and writes
// its message as one error line to the debug log.

#include <stdexcept>
#include <string>

namespace ge {

class HandlerEnded : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace ge
