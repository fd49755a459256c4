// Decimal numbers to floats for the program (os/decimal.cpp): what C's strtof
// gives, computed exactly with BigInt, so that the program needs no software
// long double of its own for it.
'use strict';

var klemmDecimal = (function () {
  const FLOAT_BITS = 24;  // the significand's, with the hidden bit
  const MIN_EXPONENT = -149;  // of the smallest subnormal's last bit
  const KEPT_DIGITS = 120;

  // BigInt's constants as calls: Emscripten's JavaScript tools read no 1n.
  const ONE = BigInt(1), TWO = BigInt(2), TEN = BigInt(10);
  const TOP = ONE << BigInt(FLOAT_BITS), LOW = ONE << BigInt(FLOAT_BITS - 1);
  const bitLength = (n) => n.toString(2).length;

  // The float nearest to the literal [+-]digits[.digits][(e|E)[+-]digits]
  // that text starts with, ties to even; ±Infinity beyond the largest float,
  // 0 when text starts with none: as strtof.
  function toFloat(text) {
    const m = /^([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?/.exec(text);
    if ((m[2] + (m[3] || '')).length === 0) return 0;
    const sign = m[1] === '-' ? -1 : 1;
    const fraction = m[3] || '';
    let digits = (m[2] + fraction).replace(/^0+/, '');
    // A huge exponent's Number is inexact but far out of range all the same.
    let exponent = Number(m[4] || 0) - fraction.length;
    const trimmed = digits.replace(/0+$/, '');
    exponent += digits.length - trimmed.length;
    digits = trimmed;
    if (digits.length === 0) return sign * 0;
    // Past KEPT_DIGITS only whether more follow can matter: the midpoints
    // between floats have at most 113 digits, so the rest as one digit 1
    // rounds alike, and a number of any length costs as little.
    if (digits.length > KEPT_DIGITS) {
      exponent += digits.length - KEPT_DIGITS - 1;
      digits = digits.slice(0, KEPT_DIGITS) + '1';
    }
    // 10^(magnitude - 1) <= value < 10^magnitude.
    const magnitude = digits.length + exponent;
    if (magnitude >= 40) return sign * Infinity;  // >= 1e39, beyond the largest float (3.4e38)
    if (magnitude <= -46) return sign * 0;        // < 1e-46, under half the smallest subnormal (7e-46)

    // value = p / q exactly.
    let p = BigInt(digits), q = ONE;
    if (exponent >= 0) p *= TEN ** BigInt(exponent);
    else q = TEN ** BigInt(-exponent);
    // The binary exponent e with 2^23 <= value / 2^e < 2^24, not below the subnormals' grid.
    let e = Math.max(bitLength(p) - bitLength(q) - FLOAT_BITS, MIN_EXPONENT);
    const scaled = (e) => e >= 0 ? [p, q << BigInt(e)] : [p << BigInt(-e), q];
    let [num, den] = scaled(e);
    while (num / den >= TOP) [num, den] = scaled(++e);
    while (e > MIN_EXPONENT && num / den < LOW) [num, den] = scaled(--e);
    let significand = num / den;
    const twice = TWO * (num % den);
    if (twice > den || (twice === den && (significand & ONE) === ONE)) significand += ONE;
    // Exact in a double: at most 25 bits times a power of two in range.
    const value = Number(significand) * 2 ** e;
    return sign * (value >= 2 ** 128 ? Infinity : value);
  }

  return {toFloat};
})();
