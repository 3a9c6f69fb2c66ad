#!/usr/bin/env python3
# Cases for time_differential: time texts with their correctly rounded
# doubles (Python's float(), which rounds as glibc's strtod does), ISO 8601
# texts against a scenario epoch, and epoch shifts, each as its bits in hex.
#
#   time_cases.py [COUNT [SEED]] > cases.txt
import random, struct, sys, calendar
from decimal import Decimal, getcontext
getcontext().prec = 800
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20)
n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
def bits(x): return struct.unpack('<Q', struct.pack('<d', x))[0]
def rnddouble(lo=0, hi=2046):
    e = rng.randint(lo, hi); m = rng.getrandbits(52); s = rng.getrandbits(1)
    return struct.unpack('<d', struct.pack('<Q', (s << 63) | (e << 52) | m))[0]
out = sys.stdout
def num(t): out.write('num %s %016x\n' % (t, bits(float(t))))
# the writer's extremes, and exponent forms and short texts that are hard to round
ext = [1.7976931348623157e308, 1e79, 1e78, 1e80, 5e-324, 2.2250738585072014e-308]
for x in ext:
    for v in (x, -x): num('%f' % v)
for t in ['1.0375e26', '9.10088854314314E21', '-1.1102230246332345e-16', '0.1', '1e22', '1e23']:
    num(t)
for i in range(n):
    k = i % 5
    if k == 0:   # exponent form, as a host's command texts may give
        d = rng.randint(1, 17); digits = str(rng.randint(10 ** (d - 1), 10 ** d - 1))
        p = rng.randint(0, d); e = rng.randint(-30, 30)
        t = digits[:p] + ('.' if p < d else '') + digits[p:] if p else digits[0] + '.' + digits[1:]
        t = t.rstrip('.') + rng.choice('eE') + str(e)
        num(('-' if rng.random() < 0.3 else '') + t)
    elif k == 1:  # %f of any double: up to 317 characters
        num('%f' % rnddouble())
    elif k == 2:  # %f of times on a typical scale (the direct path)
        num('%f' % (rng.uniform(-1e9, 1e9) * rng.choice([1, 1e-3, 1e3])))
    elif k == 3:  # near a halfway point between two doubles, shortest forms
        x = rnddouble(900, 1150); nx = struct.unpack('<d', struct.pack('<Q', bits(x) + 1))[0]
        mid = (Decimal(x) + Decimal(nx)) / 2
        sig = rng.randint(17, 40)
        t = format(mid, '.%de' % (sig - 1)) if rng.random() < 0.7 else format(mid, 'f')[:400]
        num(t)
    else:         # Clinger's range: integer mantissa times 10^0..22 and long mantissas
        m = rng.randint(1, 2 ** 53); e = rng.randint(0, 37)
        num('%de%d' % (m, e) if rng.random() < 0.5 else '%d.%de-%d' % (m, rng.randint(0, 999), rng.randint(0, 22)))
# ISO 8601 against a scenario epoch with a fraction
epoch = '2001-02-03T04:05:06.789Z'
ew = calendar.timegm((2001, 2, 3, 4, 5, 6)); ef = float('.789')
out.write('epoch %s\n' % epoch)
for i in range(n // 2):
    y = rng.randint(1000, 9999); mo = rng.randint(1, 12); d = rng.randint(1, 28)
    h, mi, s = rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)
    fd = ''.join(rng.choice('0123456789') for _ in range(rng.randint(1, 20)))
    oh, om = rng.randint(0, 23), rng.randint(0, 59); sign = rng.choice('+-Z')
    w = calendar.timegm((y, mo, d, h, mi, s))
    if sign == 'Z': off = 0; suffix = 'Z'
    else:
        off = (oh * 3600 + om * 60) * (-1 if sign == '-' else 1); suffix = '%s%02d:%02d' % (sign, oh, om)
    t = '%04d-%02d-%02dT%02d:%02d:%02d.%s%s' % (y, mo, d, h, mi, s, fd, suffix)
    v = float(w - off - ew) + (float('.' + fd) - ef)
    out.write('iso %s %016x\n' % (t, bits(v)))
# epoch shifts: start - change, stop - change, each rounded once
out.write('shift %016x %d %016x\n' % (bits(-1.1102230246332345e-16), 1, bits(-1.1102230246332345e-16 - 1.0)))
for i in range(n // 2):
    x = rnddouble(950, 1100) if i % 2 else rng.uniform(-1, 1) * 10 ** rng.randint(-20, 12)
    c = rng.randint(-2 ** 31, 2 ** 31 - 1) if i % 3 == 0 else rng.randint(-1000, 1000)
    out.write('shift %016x %d %016x\n' % (bits(x), c, bits(x - float(c))))
