// The page's decimal-to-float conversion (decimal.js) gives what C's strtof
// gives: the hard cases below as glibc's strtof converts them, and random
// literals, near floats' midpoints too, checked exactly against their
// neighbouring floats.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const {load} = require('./load.js');

const {toFloat} = load('decimal.js', {BigInt}).klemmDecimal;

const bitsOf = (value) => {
  const view = new DataView(new ArrayBuffer(4));
  view.setFloat32(0, value);
  return view.getUint32(0);
};
const floatOf = (bits) => {
  const view = new DataView(new ArrayBuffer(4));
  view.setUint32(0, bits);
  return view.getFloat32(0);
};

test('the hard cases convert as glibc strtof converts them', () => {
  const cases = [
    ['0', 0x00000000], ['-0', 0x80000000], ['+0', 0x00000000], ['0.000', 0x00000000], ['5.', 0x40a00000],
    ['.5', 0x3f000000], ['-.5', 0xbf000000], ['1e', 0x3f800000], ['1e+', 0x3f800000], ['12.5', 0x41480000],
    ['0.1', 0x3dcccccd], ['-3.14159', 0xc0490fd0], ['1e10', 0x501502f9], ['1E-5', 0x3727c5ac], ['1e+3', 0x447a0000],
    // The largest float and the midpoint above it, which rounds to infinity.
    ['3.4028234663852886e38', 0x7f7fffff], ['3.4028235677973366e38', 0x7f7fffff],
    ['3.40282356779733661637539395458142568448e38', 0x7f800000], ['3.4028235677973367e38', 0x7f800000],
    ['1e39', 0x7f800000], ['-1e39', 0xff800000], ['340282366920938463463374607431768211455', 0x7f800000],
    ['100000000000000000000000000000000000000', 0x7e967699],
    // The smallest normal and subnormal floats, and half the smallest (a tie to 0).
    ['1.1754943508222875e-38', 0x00800000], ['1.17549421e-38', 0x007fffff], ['1.17549428e-38', 0x007fffff],
    ['1.401298464324817e-45', 0x00000001], ['7.006492321624085e-46', 0x00000000],
    ['7.0064923216240854e-46', 0x00000001], ['7.006492321624086e-46', 0x00000001], ['1e-46', 0x00000000],
    ['2.1019476964872256e-45', 0x00000001], ['4.9e-324', 0x00000000],
    ['0.00000000000000000000000000000000000000000000140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125', 0x00000001],
    // Ties to even, and a hair either side of a tie.
    ['16777217', 0x4b800000], ['16777219', 0x4b800002], ['16777216.5', 0x4b800000], ['33554434', 0x4c000000],
    ['1.000000059604644775390625', 0x3f800000],
    ['1.00000005960464477539062500000000000000000000000001', 0x3f800001],
    ['1.00000005960464477539062499999999999999999999999999', 0x3f800000],
    ['1.0000001788139343', 0x3f800001], ['0.30000001192092895507812500001', 0x3e99999a],
    ['8.589973e9', 0x50000026], ['8.589974e9', 0x50000026],
    // Many digits, zeros around them, exponents far out.
    ['123456789012345678901234567890', 0x6fc77488],
    ['0.000000000000000000000000000000000000000000000000000000000000000000001e60', 0x3089705f],
    ['00000000000000000000000012.5000000000000000000000', 0x41480000],
    ['9999999999999999999999999999999999999e-30', 0x4b189680],
    ['1e99999999', 0x7f800000], ['1e-99999999', 0x00000000], ['1e999999999999999999999', 0x7f800000],
  ];
  for (const [text, bits] of cases) assert.strictEqual(bitsOf(toFloat(text)).toString(16), bits.toString(16), text);
});

// text's exact value as a fraction of BigInts [p, q].
function exact(text) {
  const m = /^([+-]?)(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?$/.exec(text);
  const fraction = m[3] || '';
  const exponent = Number(m[4] || 0) - fraction.length;
  const p = BigInt((m[1] === '-' ? '-' : '') + ((m[2] + fraction) || '0'));
  return exponent >= 0 ? [p * 10n ** BigInt(exponent), 1n] : [p, 10n ** BigInt(-exponent)];
}
// A finite float's exact value as [p, q].
function exactFloat(value) {
  const bits = bitsOf(value);
  const biased = (bits >>> 23) & 0xff;
  const significand = BigInt((bits & 0x7fffff) | (biased ? 0x800000 : 0));
  const power = (biased || 1) - 150;
  const signed = bits >>> 31 ? -significand : significand;
  return power >= 0 ? [signed << BigInt(power), 1n] : [signed, 1n << BigInt(-power)];
}
// |a - b| compared with |a - c| for fractions: -1, 0 or 1.
function closer([ap, aq], [bp, bq], [cp, cq]) {
  const abs = (n) => n < 0n ? -n : n;
  const left = abs(ap * bq - bp * aq) * cq, right = abs(ap * cq - cp * aq) * bq;
  return left < right ? -1 : left > right ? 1 : 0;
}
// Whether value is the float nearest to text, ties to even, infinity past the top.
function isNearest(text, value) {
  const x = exact(text);
  const bits = bitsOf(value);
  if (!Number.isFinite(value)) {
    // From the midpoint between the largest float and 2^128 on.
    const top = [(2n ** 128n - 2n ** 103n) * (bits >>> 31 ? -1n : 1n), 1n];
    return x[0] * (bits >>> 31 ? -1n : 1n) >= top[0] * (bits >>> 31 ? -1n : 1n) * x[1];
  }
  const magnitude = bits & 0x7fffffff;
  const neighbours = [magnitude + 1, magnitude - 1].filter((b) => b >= 0 && b < 0x7f800000);
  for (const b of neighbours) {
    const other = floatOf(b | (bits & 0x80000000));
    const order = closer(x, exactFloat(value), exactFloat(other));
    if (order > 0 || (order === 0 && (bits & 1))) return false;
  }
  // Past the largest float the nearest is infinity, not the largest.
  return magnitude !== 0x7f7fffff || closer(x, exactFloat(value), [2n ** 128n, 1n]) <= 0;
}

test('random literals convert to the nearest float, near midpoints too', () => {
  let seed = 12345;
  const random = (n) => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 8) % n;
  };
  const digits = (n) => Array.from({length: n}, () => random(10)).join('');
  const literals = [];
  for (let i = 0; i < 3000; ++i) {
    const whole = digits(random(12)), fraction = digits(random(25));
    const exponent = random(3) ? `e${random(100) - 55}` : '';
    literals.push(`${random(2) ? '-' : ''}${whole || '0'}${fraction ? '.' + fraction : ''}${exponent}`);
  }
  // num / 10^places written out.
  const decimal = (num, places) => {
    const text = num.toString().padStart(places + 1, '0');
    return places ? `${text.slice(0, -places)}.${text.slice(-places)}` : text;
  };
  // A float's midpoint with its neighbour above, exactly, and a hair either side of it.
  for (let i = 0; i < 1000; ++i) {
    const bits = random(0x7f7fffff);
    const [p, q] = exactFloat(floatOf(bits)), [np, nq] = exactFloat(floatOf(bits + 1));
    const den = 2n * q * nq;  // a power of two: num / den = num 5^k / 10^k
    const k = den.toString(2).length - 1;
    const num = (p * nq + np * q) * 5n ** BigInt(k);
    literals.push(decimal(num, k), decimal(num * 1000000n + 1n, k + 6), decimal(num * 1000000n - 1n, k + 6));
    // A hair far out: past the digits the conversion keeps.
    if (i % 10 === 0) literals.push(decimal(num * 10n ** 300n + 1n, k + 300), decimal(num * 10n ** 300n - 1n, k + 300));
  }
  literals.push(`1.${'0'.repeat(5000)}1`, `0.${'9'.repeat(5000)}`, `${'3'.repeat(30)}${'0'.repeat(5000)}e-5000`);
  for (const text of literals) assert.ok(isNearest(text, toFloat(text)), `${text} gave ${toFloat(text)}`);
});
