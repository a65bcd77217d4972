#pragma once

#include <string>

namespace frame {

/// The text in which a screen shows a float: at most seven significant digits, the last rounded half away from zero,
/// without trailing zeros, as "2523.6", "3000" or "0.0001". From ten million on and below 0.0001 it takes the exponent
/// form "1.234568E+07" or "1E-05". Negative zero is "0"; the others are "NaN", "Infinity" and "-Infinity". The same in
/// every locale.
[[nodiscard]] std::string FloatToText(float value);

}  // namespace frame
